/*
 * Checks that the settings outlive a run of the app. The values sit in the static Settings::data,
 * so a restart is played by destroying the app, resetting that data and adding a new Settings
 * component, which has to load the stored record. Saving is triggered by pause and quit events,
 * not by a direct call.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "EngineTest.h"
#include "engine/platform/Application.h"
#include "framework/Core.h"
#include "framework/PlayerPrefsEx.h"
#include "screens/Settings.h"

namespace {

class SettingsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The data and cache folders lie inside a temporary folder, which keeps the stored records of
    // these tests to themselves.
    engine::Application::SetFolders(assets.root() / "data", assets.root() / "cache");
    Settings::data = Settings::Data();
  }
  void TearDown() override {
    Brevon::Core::Unload();
    EngineTest::TearDown();
  }

  // A new run of the app: the scene's Settings component comes alive.
  Settings* Restart() {
    // The old app goes first and the static data is reset before the new one starts. Otherwise
    // values left in memory could pass for values read from storage.
    app.reset();
    Settings::data = Settings::Data();
    app = std::make_unique<engine::App>();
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
  engine::Application::SendPause(true);
  engine::Application::SendPause(false);
  Restart();
  EXPECT_FALSE(Settings::Vibration());
  EXPECT_TRUE(Settings::TermsAgree());
}

TEST_F(SettingsTest, StoredRecordHasTheWrappedShapeAndTheSceneTerms) {
  // The stored terms text must give way to the text of the new component, while the two flags are
  // taken from the record. After quitting, the file therefore holds empty terms, agreement true
  // and vibration false.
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
