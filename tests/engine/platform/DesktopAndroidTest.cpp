#include "engine/platform/DesktopAndroid.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "TempFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaIntents.h"
#include "engine/platform/JavaNotifications.h"
#include "engine/platform/JavaVibrator.h"
#include "engine/platform/SaveWriter.h"

namespace {

// The Android calls answered on the desktop, reached through the same adapters as on a phone.
class DesktopAndroidTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set before any adapter is used, so that the schedule is written into the temporary folder.
    engine::Application::SetFolders(folder.root() / "data", folder.root() / "cache");
    engine::JavaBridge::Install(std::make_shared<engine::DesktopAndroid>(false));
  }

  nlohmann::json Schedule() {
    // Without the flush the file could still lack the change just made, or not exist yet.
    engine::SaveWriter::Flush();
    std::ifstream file(folder.root() / "data" / "notifications.json");
    return nlohmann::json::parse(file);
  }

  TempFolder folder;
};

TEST_F(DesktopAndroidTest, ViewsGoToTheDesktopsIntentsAndSharedTextsAreLogged) {
  engine::JavaIntents intents;
  // With no store app on the desktop the view fails the way Android does, through an
  // ActivityNotFoundException that the adapter turns into false.
  EXPECT_FALSE(intents.View("com.android.vending", "market://details?id=com.brevon.oro"));
  EXPECT_TRUE(Logged("[Intent] No app com.android.vending on the desktop"));
  EXPECT_TRUE(Logged("android.content.ActivityNotFoundException"));
  EXPECT_FALSE(intents.OpenURL("https://example.invalid/social")) << "no opener may be used";
  EXPECT_TRUE(Logged("[Intent] Open https://example.invalid/social"));
  EXPECT_TRUE(intents.Send("Oro 0.1.0", "log\r\n"));
  // The log gives the length and not the text: three letters, a carriage return and a line feed
  // make 5.
  EXPECT_TRUE(Logged("[Intent] Share \"Oro 0.1.0\" 5 characters of text"));
}

TEST_F(DesktopAndroidTest, TheVibratorHasNoAmplitudeControlAndLogsEachVibration) {
  engine::JavaVibrator vibrator;
  EXPECT_TRUE(vibrator.hasVibrator());
  EXPECT_FALSE(vibrator.hasAmplitudeControl());
  // An amplitude is passed although the vibrator has no control over it; the vibration is still
  // made and logged by its length.
  vibrator.VibrateOneShot(25, 80);
  vibrator.Cancel();
  EXPECT_TRUE(Logged("[Vibration] 25 ms"));
}

TEST_F(DesktopAndroidTest, TheChannelAndTheScheduleAreKeptInTheDataFolder) {
  engine::JavaNotifications notifications;
  engine::NotificationChannel channel;
  channel.id = "com.brevon.oro";
  channel.name = "Oro";
  channel.description = "Generic notifications";
  channel.importance = engine::NotificationChannel::Importance::High;
  notifications.RegisterChannel(channel);
  engine::LocalNotification reminder;
  reminder.title = "Chest";
  reminder.text = "Open it!";
  reminder.largeIcon = "app_icon";
  reminder.fireTime = 1'700'000'010;
  notifications.SendNotification(reminder, "com.brevon.oro");
  const auto schedule = Schedule();
  // The importance is stored as Android's number, 4 for High.
  EXPECT_EQ(schedule["channel"], nlohmann::json::parse(R"({"id":"com.brevon.oro","name":"Oro",
                "description":"Generic notifications","importance":4})"));
  ASSERT_EQ(schedule["pending"].size(), 1u);
  EXPECT_EQ(schedule["pending"][0]["fireTime"], 1'700'000'010);
  EXPECT_EQ(schedule["pending"][0]["title"], "Chest");
  // Cancelling empties the pending list but must leave the file readable, since it is parsed
  // again.
  notifications.CancelAllNotifications();
  EXPECT_TRUE(Schedule()["pending"].empty());
}

}  // namespace
