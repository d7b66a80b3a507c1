/*
 * Starts the mediation test suite from a console command by calling a Java class through the
 * bridge. The activity is obtained on the calling thread, while the suite calls and the release of
 * the activity reference are left to an action for the UI thread.
 */
#include "services/MediationTestSuite.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/JavaActivity.h"
#include "engine/platform/JavaBridge.h"
#include "framework/ConsoleAttribute.h"

CONSOLE_COMMAND(Infrastructure::MediationTestSuite::Launch, "Test", "AdMob", "");

namespace Infrastructure {

namespace {

// Must be called from inside a catch block, where current_exception still holds the error.
void MediationSuiteFailed() {
  engine::Log::Exception(std::current_exception());
}

}  // namespace

void MediationTestSuite::ShowInternal(const std::optional<std::string>& appId, bool forAdManager) {
  const std::string method = appId || !forAdManager ? "launch" : "launchForAdManager";
  engine::Log::Info("[Ad] Launching the mediation test suite (" + method + ")");
  engine::JavaBridge::Get();
  const std::shared_ptr<engine::IJavaBridge> java = engine::JavaBridge::installed();
  engine::JavaObject activity;
  try {
    activity = engine::JavaActivity::Current(*java);
    java->RunOnUiThread([java, activity, method, appId] {
      // The action may run after ShowInternal has returned, beyond the reach of the outer catch,
      // so it handles its own errors.
      try {
        const engine::JavaObject suite = java->FindClass(kSuiteClass);
        engine::JavaArguments arguments{activity};
        if (appId) arguments.emplace_back(*appId);
        java->CallStaticVoid(suite, method, arguments);
        java->CallStaticVoid(suite, "setUserAgentSuffix", {std::string(kEngineTag)});
      } catch (...) {
        MediationSuiteFailed();
      }
      java->DeleteLocalRef(activity);
    });
  } catch (...) {
    if (activity) java->DeleteLocalRef(activity);
    MediationSuiteFailed();
  }
}

}  // namespace Infrastructure
