#pragma once

#include <optional>
#include <string>

namespace Infrastructure {

// The ad mediation test suite, a developer tool: launched over the current activity, on its UI
// thread, through the Java bridge. Failures are logged.
class MediationTestSuite {
 public:
  static constexpr const char* kSuiteClass =
      "com.google.android.ads.mediationtestsuite.MediationTestSuite";
  // The host engine's tag the suite appends to its user agent.
  static constexpr const char* kEngineTag = "oro";

  // The developer command "test admob": the suite for AdMob without an app id.
  static void Launch() { ShowInternal(std::nullopt, false); }
  // "launch" (or "launchForAdManager" without an app id) with the activity, and appId when
  // given; then the user-agent suffix.
  static void ShowInternal(const std::optional<std::string>& appId, bool forAdManager);
};

}  // namespace Infrastructure
