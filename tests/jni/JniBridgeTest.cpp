#include "engine/platform/jni/JniBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "EngineTest.h"
#include "JavaVm.h"
#include "engine/platform/JavaActivity.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaException.h"
#include "engine/platform/JavaIntents.h"
#include "engine/platform/JavaNotifications.h"
#include "engine/platform/JavaVibrator.h"
#include "services/nimbra/OrvelNimbra.h"

using Nimbra = OrvelNimbra::OrvelNimbra;

namespace {

// The adapters' real calls through JNI into the Java stand-ins of the SDK and of Android.
class JniBridgeTest : public EngineTest {
 protected:
  // The base fixture comes first, then a new bridge on the shared JVM is installed for the
  // adapters; the test keeps the same bridge to look at the Java side itself.
  void SetUp() override {
    EngineTest::SetUp();
    java = std::make_shared<engine::JniBridge>(TestJavaVm());
    engine::JavaBridge::Install(java);
  }

  engine::JavaObject SdkObject(const char* field) {
    return java->GetStaticObjectField(java->FindClass(Nimbra::kEntryClass), field);
  }
  std::string LastCall(engine::JavaObject object) {
    return java->CallString(object, "lastCall", {});
  }
  // Lets go of the activity reference it took, because the intents test ends by expecting no held
  // objects at all.
  std::string LastStarted() {
    const engine::JavaObject activity = engine::JavaActivity::Current(*java);
    const std::string started = java->CallString(activity, "lastStarted", {});
    java->DeleteLocalRef(activity);
    return started;
  }

  std::shared_ptr<engine::JniBridge> java;
};

TEST_F(JniBridgeTest, AnAdvertLoadsAndShowsWithItsCallbackMessagesInOrder) {
  Nimbra::Initialize();
  std::vector<std::string> events;
  // Builds one subscriber per event that writes the event's name and the advert type as a number,
  // so that a single list shows the order across all five events.
  auto record = [&](const char* name) {
    return [&events, name](Nimbra::AdType type) {
      events.push_back(std::string(name) + " " + std::to_string(static_cast<int>(type)));
    };
  };
  const engine::Subscription listening[] = {
      Nimbra::Events::OnAdLoaded().Subscribe(record("loaded")),
      Nimbra::Events::OnAdLoadFailed().Subscribe(record("load failed")),
      Nimbra::Events::OnAdShowed().Subscribe(record("showed")),
      Nimbra::Events::OnAdRewarded().Subscribe(record("rewarded")),
      Nimbra::Events::OnAdClosed().Subscribe(record("closed")),
  };
  Nimbra::Ad::LoadRewarded();
  Nimbra::Ad::LoadInterstitial();
  // Java has called back by now or will, but the subscribers hear nothing before Step delivers the
  // messages.
  EXPECT_TRUE(events.empty()) << "messages wait for the frame";
  Step();
  Nimbra::Ad::ShowRewarded();
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded 2", "load failed 3", "showed 2", "rewarded 2",
                                              "closed 2"}));
  EXPECT_TRUE(Logged("[Nimbra] OnAdRewarded : Rewarded"));
}

TEST_F(JniBridgeTest, RemoteValuesAndTextsCrossAsUtf8BothWays) {
  Nimbra::Initialize();
  using Remote = Nimbra::RemoteConfig;
  EXPECT_EQ(Remote::GetRemoteConfigValue("level_gate", "0"), "7");
  EXPECT_EQ(Remote::GetRemoteConfigValue("unknown", "fallback"), "fallback");
  // The explicit length keeps the zero byte inside the text: 6 bytes up to the sharp s, 1 for e, 1
  // space, 4 for the emoji, 1 space, 1 zero and 3 for end make 17. JNI's own modified UTF-8 writes
  // both the zero and the emoji differently, so its bytes would not match. The literal is split
  // before the e because the hex escape would otherwise swallow it.
  EXPECT_EQ(Remote::GetRemoteConfigValue("greeting", ""), std::string("Gr\xC3\xBC\xC3\x9F"
                                                                      "e \xF0\x9F\x98\x80 \0end",
                                                                      17));
  // A null answer differs from an unknown key: it becomes an empty text, and the fallback is not
  // used.
  EXPECT_EQ(Remote::GetRemoteConfigValue("missing", "fallback"), "") << "a null text";

  const engine::JavaObject analytics = SdkObject("analytics");
  Nimbra::Analytics::SetUserProperty("name",
                                     "Gr\xC3\xBC\xC3\x9F"
                                     "e \xF0\x9F\x98\x80");
  EXPECT_EQ(LastCall(analytics),
            "setUserProperty name Gr\xC3\xBC\xC3\x9F"
            "e \xF0\x9F\x98\x80");
  // The byte 0xFF cannot occur in valid UTF-8, so it is replaced on the way and the call still
  // goes through.
  Nimbra::Analytics::SetUserProperty("broken", "\xFF");
  EXPECT_EQ(LastCall(analytics), "setUserProperty broken \xEF\xBF\xBD") << "U+FFFD";
  // The amount is above the 32-bit limit of 2147483647; cut to 32 bits it would arrive as
  // 705032704.
  Nimbra::Analytics::EarnResource("gems", 5000000000LL);
  EXPECT_EQ(LastCall(analytics), "earnResource gems 5000000000");

  // The analytics object is still held here, so the count is compared with its value before the
  // call and not with zero.
  const size_t held = java->heldObjects();
  Nimbra::Analytics::LogEvent("level_up", {{"action", "win"}, {"label", "3"}});
  EXPECT_EQ(LastCall(analytics), "logEvent level_up {action=win, label=3}");
  EXPECT_EQ(java->heldObjects(), held) << "the map and its strings are let go of";
}

TEST_F(JniBridgeTest, IntentsStartFromTheActivity) {
  struct Case {
    const char* package;
    const char* uri;
    bool started;
    const char* intent;
  };
  // An empty package reaches Java as null, which leaves the choice of app open. The last case
  // makes startActivity throw, which View turns into false and a log line.
  const Case cases[] = {
      {"com.android.vending", "market://details?id=com.brevon.oro", true,
       "android.intent.action.VIEW market://details?id=com.brevon.oro package "
       "com.android.vending type null {}"},
      {"", "https://example.invalid/page", true,
       "android.intent.action.VIEW https://example.invalid/page package null type null {}"},
      {"com.missing.store", "market://details?id=com.brevon.oro", false, ""},
  };
  engine::JavaIntents intents;
  for (const Case& test : cases) {
    // A failed start must leave the activity's record as it was, so the record is read before each
    // call.
    const std::string before = LastStarted();
    EXPECT_EQ(intents.View(test.package, test.uri), test.started) << test.package;
    EXPECT_EQ(LastStarted(), test.started ? test.intent : before) << test.package;
  }
  EXPECT_TRUE(Logged("android.content.ActivityNotFoundException: No Activity found"));

  EXPECT_TRUE(intents.Send("Oro 0.1.0", "line 1\r\n"));
  EXPECT_EQ(LastStarted(),
            "android.intent.action.SEND null package null type text/plain "
            "{android.intent.extra.TEXT=line 1\r\n, android.intent.extra.TITLE=Oro 0.1.0}");
  // Covers the references taken by View, by Send and by LastStarted, on the failing path as well.
  EXPECT_EQ(java->heldObjects(), 0u);
}

TEST_F(JniBridgeTest, VibrationsChooseTheLegacyCallOrAOneShotEffect) {
  engine::JavaVibrator vibrator;
  ASSERT_TRUE(vibrator.hasVibrator());
  EXPECT_TRUE(vibrator.hasAmplitudeControl()) << "SDK level 30 with amplitude control";
  // The adapter's calls are read back from the vibrator service that the activity hands out.
  const engine::JavaObject activity = engine::JavaActivity::Current(*java);
  const engine::JavaObject service =
      java->CallObject(activity, "getSystemService", {std::string("vibrator")});
  vibrator.Vibrate(50);
  EXPECT_EQ(LastCall(service), "vibrate 50");
  vibrator.VibrateOneShot(40, 80);
  EXPECT_EQ(LastCall(service), "vibrate OneShot 40 80");
  vibrator.Cancel();
  EXPECT_EQ(LastCall(service), "cancel");
  // Android accepts amplitudes from 1 to 255. The exception for 0 is logged and not thrown on, and
  // the service's last recorded call stays the cancel before it.
  vibrator.VibrateOneShot(40, 0);
  EXPECT_TRUE(Logged("java.lang.IllegalArgumentException: amplitude must be between 1 and 255"));
  EXPECT_EQ(LastCall(service), "cancel");
}

// Ints, booleans and a text given for a CharSequence parameter reach their Java types.
TEST_F(JniBridgeTest, TheNotificationChannelAndTheScheduleReachTheirJavaSignatures) {
  engine::JavaNotifications notifications;
  engine::NotificationChannel channel;
  channel.id = "com.brevon.oro";
  channel.name = "Oro";
  channel.description = "Generic notifications";
  channel.importance = engine::NotificationChannel::Importance::High;
  notifications.RegisterChannel(channel);
  const engine::JavaObject activity = engine::JavaActivity::Current(*java);
  const engine::JavaObject manager =
      java->CallObject(activity, "getSystemService", {std::string("notification")});
  // The importance High arrives as the number 4, and the four flags the test leaves alone arrive
  // as false.
  EXPECT_EQ(java->CallString(manager, "lastCreated", {}),
            "com.brevon.oro Oro 4 Generic notifications bypass false badge false lights false "
            "vibration false");

  const engine::JavaObject schedule = java->FindClass(engine::JavaNotifications::kScheduleClass);
  // The schedule class keeps its record in a static field, not behind a method, so the field is
  // fetched anew each time; a Java string never changes, and an old reference would show the old
  // call.
  auto lastCall = [&] {
    const engine::JavaObject text = java->GetStaticObjectField(schedule, "lastCall");
    const std::string call = java->CallString(text, "toString", {});
    java->DeleteLocalRef(text);
    return call;
  };
  engine::LocalNotification reminder;
  reminder.title = "Chest";
  reminder.text = "Open it!";
  reminder.largeIcon = "app_icon";
  // The fire time is in seconds and Java is given milliseconds: 1700000010 becomes 1700000010000,
  // which needs a Java long.
  reminder.fireTime = 1'700'000'010;
  notifications.SendNotification(reminder, "com.brevon.oro");
  EXPECT_EQ(lastCall(), "schedule com.brevon.oro Chest Open it! [] app_icon 1700000010000");
  notifications.CancelAllNotifications();
  EXPECT_EQ(lastCall(), "cancelAll");
}

TEST_F(JniBridgeTest, FailuresAreCleanJavaExceptionsAndTheBridgeGoesOn) {
  Nimbra::Initialize();
  const engine::JavaObject analytics = SdkObject("analytics");
  const engine::JavaObject remote = SdkObject("remoteConfig");
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* error;
  };
  // The bridge looks a method up by its name and the types of its arguments, so earnResource with
  // two texts is reported as missing although it exists for a text and a number. Each error is the
  // start of the expected message; what follows it is free.
  const Case cases[] = {
      {"a Java exception",
       [&] {
         java->CallString(remote, "getRemoteConfigValue", {std::string("closed"), std::string("")});
       },
       "java.lang.IllegalStateException: remote config is closed"},
      {"a missing method", [&] { java->CallVoid(analytics, "noSuchMethod", {}); },
       "java.lang.NoSuchMethodError: com.orvel.nimbra.Analytics.noSuchMethod taking ()"},
      {"arguments no method takes",
       [&] {
         java->CallVoid(analytics, "earnResource", {std::string("gems"), std::string("5")});
       },
       "java.lang.NoSuchMethodError: com.orvel.nimbra.Analytics.earnResource taking (SS)"},
      {"a missing class", [&] { java->FindClass("com.example.Missing"); },
       "java.lang.NoClassDefFoundError: com/example/Missing"},
      {"a missing field", [&] { SdkObject("missing"); }, "java.lang.NoSuchFieldException: missing"},
      {"a text asked of a method returning none",
       [&] { java->CallString(analytics, "levelStart", {std::string("x")}); },
       "java.lang.ClassCastException: levelStart returns no text"},
      {"no object", [&] { java->CallVoid({}, "levelStart", {std::string("x")}); },
       "java.lang.NullPointerException"},
  };
  for (const Case& test : cases) {
    try {
      test.call();
      ADD_FAILURE() << test.name << " did not throw";
    } catch (const engine::JavaException& error) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(std::string(error.what()).rfind(test.error, 0), 0u)
          << test.name << ": " << error.what();
    }
    // JNI forbids most calls while an exception is pending. A normal call after each failure shows
    // that the bridge cleared it.
    Nimbra::Analytics::LevelStart("after");
    EXPECT_EQ(LastCall(analytics), "levelStart after") << "after " << test.name;
  }
  ExpectError("remote config is closed");
  // The same Java exception as in the first case, but through the adapter, which logs an error and
  // answers with the fallback instead of throwing.
  EXPECT_EQ(Nimbra::RemoteConfig::GetRemoteConfigValue("closed", "fallback"), "fallback");
}

TEST_F(JniBridgeTest, ANullTextFromJavaArrivesAsAnEmptyMessage) {
  Nimbra::Initialize();
  std::vector<std::string> loaded;
  const auto heard = Nimbra::Events::OnPlayServiceLoadData().Subscribe(
      [&](const std::string& data) { loaded.push_back(data); });
  // Nothing was saved under this name, so Java answers with null. Both loads are delivered by the
  // one Step below, in the order they were asked for.
  Nimbra::PlayServices::Load("never.saved");
  Nimbra::PlayServices::Save("oro.profile.data", "{\"gems\":3}", "Automated saved data");
  Nimbra::PlayServices::Load("oro.profile.data");
  Step();
  EXPECT_EQ(loaded, (std::vector<std::string>{"", "{\"gems\":3}"}));
}

TEST_F(JniBridgeTest, AThreadOfItsOwnIsAttachedWhenItCallsIn) {
  Nimbra::Initialize();
  const engine::JavaObject remote = SdkObject("remoteConfig");
  std::string answer;
  // A JNI environment belongs to one thread, so the bridge has to attach this one before it can
  // call. The object was fetched on the test's thread, and a plain JNI local reference would not
  // be valid here.
  std::thread caller([&] {
    answer = java->CallString(remote, "getRemoteConfigValue",
                              {std::string("level_gate"), std::string("0")});
    engine::JavaBridge::Post("Nimbra", "OnAdLoaded", "Banner");
  });
  // Joining first makes the answer readable without a lock and puts the posted message ahead of
  // the Step.
  caller.join();
  EXPECT_EQ(answer, "7");
  Step();
  EXPECT_TRUE(Logged("[Nimbra] OnAdLoaded : Banner"));
}

}  // namespace
