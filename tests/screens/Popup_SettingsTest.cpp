/*
 * Works the settings popup through its controls and compares them with the stored volumes, the
 * vibration setting and the debug mode. Stored values are set before the popup opens, because the
 * switches take their first state from them. One test skips the popup and calls the mediation test
 * launcher directly, with a recording bridge in place of Java.
 */
#include "screens/Popup_Settings.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "config/InfrastructureConfig.h"
#include "config/Settings.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/RecordingJavaBridge.h"
#include "framework/AudioManager.h"
#include "ui/UiSwitch.h"

namespace {

class Popup_SettingsTest : public ScreenTest {
 protected:
  engine::Toggle* Switch(std::string_view row) {
    return Find("#Panel/" + std::string(row) + "/Switch")->GetComponent<engine::Toggle>();
  }
  // Types into the code field and ends the edit with Return.
  void EnterCode(const std::string& code) {
    // The tap gives the field the focus, without which the typed text would not reach it. Text,
    // key press and key release each get a frame of their own, so the field sees them in order.
    Tap("#Panel/Code");
    engine::Input::TypeText(code);
    Step();
    engine::Input::PressKey(engine::KeyCode::Return);
    Step();
    engine::Input::ReleaseKey(engine::KeyCode::Return);
    Step();
  }
};

TEST_F(Popup_SettingsTest, TheSwitchesShowAndChangeTheStoredSettings) {
  // Stored as off before opening, so the music switch differs from the other two and must have
  // read its state from storage.
  Brevon::AudioManager::SetMusicVolume(0);
  Open<Popup_Settings>();
  Seconds(1.5);
  EXPECT_FALSE(Switch("Music")->isOn());
  EXPECT_TRUE(Switch("Sound")->isOn());
  EXPECT_TRUE(Switch("Vibration")->isOn()) << "vibration is on with nothing stored";
  Tap("#Panel/Music/Switch");
  Tap("#Panel/Vibration/Switch");
  EXPECT_EQ(Brevon::AudioManager::MusicVolume(), 1.0f);
  EXPECT_FALSE(Settings::Vibration());
}

// Off and on read at a glance: the knob at that end, the track's colour and the label.
TEST_F(Popup_SettingsTest, ASwitchShowsItsStateByKnobColourAndLabel) {
  Brevon::AudioManager::SetMusicVolume(0);
  Open<Popup_Settings>();
  Seconds(1.5);
  const auto* look = Find("#Panel/Music/Switch")->GetComponent<Brevon::UiSwitch>();
  ASSERT_NE(look, nullptr);
  // Each pass checks the state first and then taps, so the expected states alternate from the
  // stored off: off, on, off.
  for (const bool on : {false, true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    EXPECT_EQ(Switch("Music")->isOn(), on);
    EXPECT_EQ(Find("#Panel/Music/Switch/On")->activeSelf(), on);
    EXPECT_EQ(Find("#Panel/Music/Switch/Off")->activeSelf(), !on);
    EXPECT_EQ(look->track->color, on ? look->onColor : look->offColor);
    const float knob = RectOf("#Panel/Music/Switch/Knob")->GetWorldCenter().x;
    const float middle = RectOf("#Panel/Music/Switch")->GetWorldCenter().x;
    EXPECT_EQ(knob > middle, on) << "the knob sits at the " << (on ? "right" : "left");
    Tap("#Panel/Music/Switch");
    // Lets the knob finish its move before its position is read in the next pass.
    Seconds(0.5);
  }
}

// The code counts when the edit ends, not on the popup's first frame; it is never logged.
TEST_F(Popup_SettingsTest, TheAccessCodeSwitchesTheDebugModeOnWhenTheEditEnds) {
  // Starts from a known off state, so that a debug mode already on cannot pass for the code's
  // effect.
  Infrastructure::Config::SetDebugMode(false);
  Open<Popup_Settings>();
  Seconds(1.5);
  EnterCode("1234567890");
  EXPECT_FALSE(Infrastructure::Config::DebugMode());
  EnterCode("7102938475");
  EXPECT_FALSE(Infrastructure::Config::DebugMode()) << "appended to the wrong code";
  // Entering adds to what the field already holds, so the right code after a wrong one forms a
  // longer, wrong text. Only after clearing does it stand alone and match.
  Find("#Panel/Code")->GetComponent<engine::InputField>()->SetText("");
  EnterCode("7102938475");
  EXPECT_TRUE(Infrastructure::Config::DebugMode());
  EXPECT_FALSE(Logged("7102938475"));
}

TEST_F(Popup_SettingsTest, TheMediationTestSuiteLaunchesThroughTheJavaBridge) {
  auto java = std::make_shared<RecordingJavaBridge>();
  engine::JavaBridge::Install(java);
  Popup_Settings::TestAdMob();
  // The bridge records calls as text, so the launch is found by its class and method name among
  // whatever else was called.
  EXPECT_NE(std::find(java->calls.begin(), java->calls.end(), "MediationTestSuite.launch(#2)"),
            java->calls.end());
  EXPECT_TRUE(Logged("[Ad] Launching the mediation test suite (launch)"));
}

}  // namespace
