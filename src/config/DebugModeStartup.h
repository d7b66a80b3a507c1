#pragma once

namespace Infrastructure {

// Loads the infrastructure configuration once the first scene is up, so that a stored debug
// mode opens the console from the first frame on.
class DebugModeStartup {
 public:
  static void OnRuntimeInitialize();
};

}  // namespace Infrastructure
