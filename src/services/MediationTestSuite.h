#pragma once

namespace Infrastructure {

// The ad mediation test suite, a developer tool of the phone builds.
class MediationTestSuite {
 public:
  // Launches the suite on a phone; elsewhere logs that it exists only there.
  static void Launch();
};

}  // namespace Infrastructure
