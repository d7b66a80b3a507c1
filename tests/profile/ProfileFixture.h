#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "config/ConfigFixture.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "flow/Loader.h"
#include "flow/PlayInfo.h"
#include "flow/Rewards.h"
#include "framework/PlayerPrefsEx.h"
#include "profile/OroProfile.h"
#include "services/Ad.h"
#include "services/Analytics.h"

// A data folder of the test's own; Launch runs the start-up hooks that feed the loader.
class ProfileFixture : public ConfigFixture {
 protected:
  // The after-scene-load hooks of the game profile, the profile and the loader.
  static void Launch() {
    Oro::Profile::Initialize();
    Infrastructure::Profile::OnInitialize();
    Infrastructure::Loader::OnRuntimeInitialize();
  }

  // Ends this process (quitting when asked, else as if killed) and starts a fresh one on the
  // same data folder, with the log emptied.
  void Relaunch(bool quit = true) {
    if (quit) engine::Application::SendQuit();
    RestartApp();
    logs.clear();
  }

  // Steps until a log line holds text or maxSeconds of game time have passed; the game time
  // at that frame.
  double StepUntilLogged(const std::string& text, double maxSeconds) {
    while (!Logged(text) && engine::Time::time() < maxSeconds) Step();
    return engine::Time::time();
  }

  std::filesystem::path StoredFile() const {
    return engine::Application::persistentDataPath() /
           Brevon::PlayerPrefsEx::FileName(Infrastructure::Profile::kStoreKey);
  }
};
