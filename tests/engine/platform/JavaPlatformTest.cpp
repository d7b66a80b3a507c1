/*
 * Checks the exact sequence of Java calls behind intents, vibration, notifications and the
 * mediation suite. A recording bridge takes the place of the real one, answers from tables the
 * tests fill in, and writes down each call as text. The tests run a case on a fresh bridge,
 * compare the recorded list with the expected one, and then check that no object reference is left
 * alive. Answers such as the SDK level have to be set after the bridge is installed and before the
 * adapter first asks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineTest.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaIntents.h"
#include "engine/platform/JavaNotifications.h"
#include "engine/platform/JavaVibrator.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RecordingJavaBridge.h"
#include "framework/Vibration.h"
#include "services/MediationTestSuite.h"

namespace {

using Calls = std::vector<std::string>;

// The Android calls of intents, vibration, notifications and the mediation suite, in the
// order they reach the Java bridge. Classes count from 1000, objects from 2; every object
// handed out is let go of.
class JavaPlatformTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Install();
  }
  void TearDown() override {
    // The platform's vibrator outlives the App, so one left in place would carry over into the
    // next test.
    engine::Platform::SetVibrator(nullptr);
    EngineTest::TearDown();
  }
  // Replaces both the installed bridge and the fixture's pointer to it, so numbering and recorded
  // calls start afresh.
  void Install() {
    java = std::make_shared<RecordingJavaBridge>();
    engine::JavaBridge::Install(java);
  }

  std::shared_ptr<RecordingJavaBridge> java;
};

// Fetching the activity hands out an object. It is number 3 after a new Intent and number 2 where
// it is asked for first, which explains the differing targets in the lists below.
const Calls kActivity = {"FindClass(org.libsdl.app.SDLActivity)", "SDLActivity.getContext()"};

Calls Join(std::initializer_list<Calls> parts) {
  Calls joined;
  for (const Calls& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

TEST_F(JavaPlatformTest, IntentsViewAndSendInTheirSequence) {
  const Calls made = {"FindClass(android.content.Intent)", "new android.content.Intent"};
  struct Case {
    const char* name;
    std::function<bool(engine::JavaIntents&)> send;
    Calls calls;
  };
  // In the view cases 2 is the intent, 3 the activity, 4 the action string and 6 the Uri. Numbers
  // follow the order in which objects are handed out, so adding or moving a call that returns an
  // object shifts the later ones. A web page differs from the store app by having no setPackage,
  // and an empty title leaves out the title extra.
  const Case cases[] = {
      {"the store app",
       [](auto& intents) {
         return intents.View("com.android.vending", "market://details?id=com.brevon.oro");
       },
       Join({made,
             kActivity,
             {"field.ACTION_VIEW", "2.setAction(#4)", "FindClass(android.net.Uri)",
              "Uri.parse(market://details?id=com.brevon.oro)", "2.setData(#6)",
              "2.setPackage(com.android.vending)", "3.startActivity(#2)"}})},
      {"a web page",
       [](auto& intents) { return intents.OpenURL("https://example.invalid/social"); },
       Join({made,
             kActivity,
             {"field.ACTION_VIEW", "2.setAction(#4)", "FindClass(android.net.Uri)",
              "Uri.parse(https://example.invalid/social)", "2.setData(#6)",
              "3.startActivity(#2)"}})},
      {"the log with its title", [](auto& intents) { return intents.Send("Oro 0.1.0", "log"); },
       Join({made,
             kActivity,
             {"field.ACTION_SEND", "2.setAction(#4)", "field.EXTRA_TITLE",
              "2.putExtra(#6, Oro 0.1.0)", "field.EXTRA_TEXT", "2.putExtra(#8, log)",
              "2.setType(text/plain)", "3.startActivity(#2)"}})},
      {"a text without a title", [](auto& intents) { return intents.Send("", "log"); },
       Join({made,
             kActivity,
             {"field.ACTION_SEND", "2.setAction(#4)", "field.EXTRA_TEXT", "2.putExtra(#6, log)",
              "2.setType(text/plain)", "3.startActivity(#2)"}})},
  };
  for (const Case& test : cases) {
    Install();
    engine::JavaIntents intents;
    EXPECT_TRUE(test.send(intents)) << test.name;
    EXPECT_EQ(java->Made(), test.calls) << test.name;
    // The adapter is still in scope here, so the references must have been released by the call
    // itself and not by its destructor.
    EXPECT_TRUE(java->live.empty()) << test.name;
  }
}

TEST_F(JavaPlatformTest, AnIntentNoAppTakesIsLoggedAndLetGoOf) {
  // Object 3 is the activity, so the failure comes at the last step, when the intent is fully
  // built and several references are held.
  java->failAt = "3.startActivity";
  engine::JavaIntents intents;
  EXPECT_FALSE(intents.View("com.android.vending", "market://details?id=com.brevon.oro"));
  EXPECT_TRUE(Logged("[Intent] Could not start the intent for market://details?id=com.brevon.oro"));
  EXPECT_TRUE(java->live.empty());
}

TEST_F(JavaPlatformTest, VibrationFollowsTheSdkLevelAndTheVibratorsAnswers) {
  // The vibrator's opening calls: the SDK level is read first, then the activity becomes object 2
  // and the vibrator service object 3.
  const Calls setUp = Join({{"FindClass(android.os.Build$VERSION)", "field.SDK_INT"},
                            kActivity,
                            {"2.getSystemService(vibrator)"}});
  struct Case {
    const char* name;
    std::int32_t sdk;
    bool hasVibrator;
    bool amplitude;
    Calls calls;
  };
  // Each case vibrates for 50 ms at amplitude 80, then for 30 ms with no amplitude, then cancels.
  // VibrationEffect came with level 26, so below it neither the class nor amplitude control is
  // asked about. An effect is built just for the call with an amplitude, and without control that
  // amplitude is dropped. With no vibrator, the one question is all that follows the setup. The
  // device's answers are asked for once and kept over the three calls.
  const Case cases[] = {
      {"effects", 26, true, true,
       Join({setUp,
             {"FindClass(android.os.VibrationEffect)", "3.hasVibrator()", "3.hasAmplitudeControl()",
              "VibrationEffect.createOneShot(50L, 80)", "3.vibrate(#4)", "3.vibrate(30L)",
              "3.cancel()"}})},
      {"before effects", 25, true, true,
       Join({setUp, {"3.hasVibrator()", "3.vibrate(50L)", "3.vibrate(30L)", "3.cancel()"}})},
      {"no amplitude control", 30, true, false,
       Join({setUp,
             {"FindClass(android.os.VibrationEffect)", "3.hasVibrator()", "3.hasAmplitudeControl()",
              "3.vibrate(50L)", "3.vibrate(30L)", "3.cancel()"}})},
      {"no vibrator", 30, false, true,
       Join({setUp, {"FindClass(android.os.VibrationEffect)", "3.hasVibrator()"}})},
  };
  for (const Case& test : cases) {
    engine::Platform::SetVibrator(std::make_shared<engine::JavaVibrator>());
    RestartApp();
    // Comes after the restart because a new App needs its bridge installed anew; the answers below
    // then go into the bridge that the vibrator will ask.
    Install();
    java->ints["SDK_INT"] = test.sdk;
    java->bools["hasVibrator"] = test.hasVibrator;
    java->bools["hasAmplitudeControl"] = test.amplitude;
    Brevon::Vibration::Vibrate(50, 80);
    Brevon::Vibration::Vibrate(30);
    Brevon::Vibration::Cancel();
    EXPECT_EQ(java->Made(), test.calls) << test.name;
    // Unlike the intents, the vibrator holds its Java objects between calls, so nothing is
    // expected to be released until it is dropped and the App restarted.
    engine::Platform::SetVibrator(nullptr);
    RestartApp();
    EXPECT_TRUE(java->live.empty()) << test.name;
  }
}

// The platform's vibrator outlives an App: a new App's bridge is set up anew, the old one is
// not kept alive.
TEST_F(JavaPlatformTest, AVibratorFollowsTheAppsBridge) {
  engine::JavaVibrator vibrator;
  java->ints["SDK_INT"] = 30;
  vibrator.Vibrate(20);
  // A weak pointer, so that the test does not itself keep the first bridge alive. Install replaces
  // the fixture's own pointer, and the check for expiry then shows that the vibrator kept none.
  const std::weak_ptr<RecordingJavaBridge> first = java;
  RestartApp();
  Install();
  EXPECT_TRUE(first.expired());
  vibrator.Vibrate(20);
  // The first call on the new bridge is the setup again, which shows that no object number from
  // the old bridge is reused.
  EXPECT_EQ(java->calls.front(), "FindClass(android.os.Build$VERSION)");
  EXPECT_EQ(java->calls.back(), "3.vibrate(20L)");
}

TEST_F(JavaPlatformTest, NotificationsRegisterTheChannelScheduleAndCancel) {
  engine::NotificationChannel channel;
  channel.id = "com.brevon.oro";
  channel.name = "Oro";
  channel.description = "Generic notifications";
  channel.importance = engine::NotificationChannel::Importance::High;
  engine::LocalNotification notification;
  notification.title = "Chest";
  notification.text = "Open it!";
  notification.largeIcon = "app_icon";
  // Given in seconds, while the Java side takes milliseconds: 1700000010 becomes 1700000010000L in
  // the expected call.
  notification.fireTime = 1'700'000'010;
  struct Case {
    const char* name;
    std::function<void(engine::JavaNotifications&)> call;
    std::int32_t sdk;
    Calls calls;
  };
  // Notification channels exist from level 26, so at 25 registering stops once the level is read.
  // From 26 on, the activity is object 2, the channel 3 and the notification service 4, and the
  // channel must be fully described before it is handed to the service. Scheduling and cancelling
  // go through the app's own Java class and do not ask for the level.
  const Case cases[] = {
      {"the channel", [&](auto& service) { service.RegisterChannel(channel); }, 26,
       Join({kActivity,
             {"FindClass(android.os.Build$VERSION)", "field.SDK_INT",
              "new android.app.NotificationChannel(com.brevon.oro, Oro, 4)",
              "3.setDescription(Generic notifications)", "3.setBypassDnd(false)",
              "3.setShowBadge(false)", "3.enableLights(false)", "3.enableVibration(false)",
              "2.getSystemService(notification)", "4.createNotificationChannel(#3)"}})},
      {"no channels before 26", [&](auto& service) { service.RegisterChannel(channel); }, 25,
       Join({kActivity, {"FindClass(android.os.Build$VERSION)", "field.SDK_INT"}})},
      {"a schedule",
       [&](auto& service) { service.SendNotification(notification, "com.brevon.oro"); }, 26,
       Join({kActivity,
             {"FindClass(com.brevon.oro.LocalNotifications)",
              "LocalNotifications.schedule(#2, com.brevon.oro, Chest, Open it!, , app_icon, "
              "1700000010000L)"}})},
      {"cancel all", [&](auto& service) { service.CancelAllNotifications(); }, 26,
       Join(
           {kActivity,
            {"FindClass(com.brevon.oro.LocalNotifications)", "LocalNotifications.cancelAll(#2)"}})},
  };
  for (const Case& test : cases) {
    Install();
    java->ints["SDK_INT"] = test.sdk;
    engine::JavaNotifications service;
    test.call(service);
    EXPECT_EQ(java->Made(), test.calls) << test.name;
    EXPECT_TRUE(java->live.empty()) << test.name;
  }
}

TEST_F(JavaPlatformTest, TheMediationSuiteLaunchesOnTheUiThread) {
  // The switch to the UI thread is recorded as a call of its own and must come before the suite's
  // class is looked up.
  const Calls suite = {"ui thread",
                       "FindClass(com.google.android.ads.mediationtestsuite.MediationTestSuite)"};
  struct Case {
    std::optional<std::string> appId;
    bool forAdManager;
    const char* launch;
  };
  // An app id decides the launch by itself: the last case also asks for the ad manager, yet gets
  // the launch that takes the id. The flag counts only when there is no id.
  const Case cases[] = {{std::nullopt, false, "MediationTestSuite.launch(#2)"},
                        {std::nullopt, true, "MediationTestSuite.launchForAdManager(#2)"},
                        {"ca-app-pub-1~2", true, "MediationTestSuite.launch(#2, ca-app-pub-1~2)"}};
  for (const Case& test : cases) {
    Install();
    Infrastructure::MediationTestSuite::ShowInternal(test.appId, test.forAdManager);
    // The user agent suffix is set after the launch, whichever launch was chosen.
    EXPECT_EQ(java->Made(),
              Join({kActivity, suite, {test.launch, "MediationTestSuite.setUserAgentSuffix(oro)"}}))
        << test.launch;
    EXPECT_TRUE(java->live.empty()) << test.launch;
  }
}

}  // namespace
