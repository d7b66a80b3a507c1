/*
 * Checks that settings keep their values across runs of the app, first with a lone Settings
 * component and then with the whole booted game. Changes go in through static setters, a pause or
 * quit event stores them, and a restart with a new component reads them back. The stored record is
 * also opened directly, to pin its JSON shape.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "TempFolder.h"
#include "config/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Launcher.h"
#include "flow/GameManager.h"
#include "flow/Loader.h"
#include "framework/Core.h"
#include "framework/PlayerPrefsEx.h"

#include <functional>

namespace {

class SettingsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetFolders(assets.root() / "data", assets.root() / "cache");
  }

  // A new run of the app: the scene's Settings component comes alive.
  Settings* Restart() {
    RestartApp();
    return engine::GameObject::Create("Settings")->AddComponent<Settings>();
  }

  TempFolder assets;
};

TEST_F(SettingsTest, VibrationIsOnWithNothingStored) {
  Restart();
  EXPECT_TRUE(Settings::Vibration());
  EXPECT_FALSE(Settings::TermsAgree());
}

TEST_F(SettingsTest, ChangesSurviveARestartThroughTheLifecycleSaves) {
  Restart();
  Settings::SetVibration(false);
  Settings::SetTermsAgree(true);
  // No quit is sent before the restart, so the pause and resume alone must have stored both
  // changes.
  engine::Application::SendPause(true);
  engine::Application::SendPause(false);
  Restart();
  EXPECT_FALSE(Settings::Vibration());
  EXPECT_TRUE(Settings::TermsAgree());
}

TEST_F(SettingsTest, StoredRecordHasTheWrappedShapeAndTheSceneTerms) {
  // Stored before the component exists, so that its start finds the record. The flags come from
  // the record, but the component's own terms replace the old ones.
  Brevon::PlayerPrefsEx::SetObject(Settings::kStoreKey, Settings::Data{"old terms", true, false});
  auto* created = Restart();
  EXPECT_EQ(Settings::TermsDescription(), created->terms);
  EXPECT_FALSE(Settings::Vibration());
  engine::Application::SendQuit();
  const auto bytes =
      Brevon::PlayerPrefsEx::LoadData(Brevon::PlayerPrefsEx::FileName("Settings.Data"));
  ASSERT_TRUE(bytes);
  const auto plain = Brevon::Core::Decrypt(*bytes);
  EXPECT_EQ(std::string(plain.begin(), plain.end()),
            R"({"obj":{"terms":"","termsAgree":true,"vibration":false}})");
}

}  // namespace

namespace {

// Two runs of the whole game on one data folder, as `oro --headless --frames 120` twice.
TEST_F(SettingsTest, TheSceneLoadsAndSavesTheSettingsAcrossRuns) {
  // The boot finds no services SDK: tests run without Java.
  ExpectError("No Java on this platform");
  auto run = [this](const std::function<void()>& during) {
    RestartApp();
    ASSERT_TRUE(engine::Launcher::Boot());
    Step(120);
    // Runs before the quit event, so that a change made here is part of what gets stored.
    during();
    engine::Application::SendQuit();
  };
  run([] {
    EXPECT_FALSE(Settings::TermsDescription().empty());
    Settings::SetVibration(false);
  });
  const auto file =
      engine::Application::persistentDataPath() / Brevon::PlayerPrefsEx::FileName("Settings.Data");
  ASSERT_TRUE(std::filesystem::exists(file));
  // The JSON key must not be readable in the raw bytes, since the record is stored encrypted.
  EXPECT_EQ(engine::AtomicFile::Read(file)->find("vibration"), std::string::npos);
  run([] { EXPECT_FALSE(Settings::Vibration()); });
}

}  // namespace
