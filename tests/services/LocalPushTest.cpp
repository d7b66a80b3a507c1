#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/SaveWriter.h"
#include "framework/Console.h"
#include "framework/MobileNotification.h"
#include "profile/ProfileFixture.h"
#include "services/LocalPush.h"

using Infrastructure::Model::Notifications;

namespace {

// The reminder plan on the desktop notification service, whose schedule is the data folder's
// notifications.json.
class LocalPushTest : public ProfileFixture {
 protected:
  void Start() {
    // The pause flag is the process's: a new launch starts in front.
    engine::Application::SendPause(false);
    // The notification service is set up before the reminder plan that schedules on it, and the
    // Loader runs last; the 30 frames then give loading half a second.
    Brevon::MobileNotification::Initialize();
    Infrastructure::LocalPush::Initialize();
    Infrastructure::Loader::OnRuntimeInitialize();
    Step(30);
  }

  static nlohmann::json Pending() {
    engine::SaveWriter::Flush();
    const auto text = engine::AtomicFile::Read(engine::Application::persistentDataPath() /
                                               engine::DesktopNotifications::kFileName);
    if (!text) return nullptr;
    return nlohmann::json::parse(*text).at("pending");
  }

  // "title|text" of each pending notification.
  static std::vector<std::string> PendingTexts() {
    std::vector<std::string> texts;
    for (const auto& entry : Pending()) {
      texts.push_back(entry.at("title").get<std::string>() + "|" +
                      entry.at("text").get<std::string>());
    }
    return texts;
  }

  // Whole seconds of the real system clock, the scale that fireTime is compared on.
  static long long Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  }

  static void Plan(std::vector<Notifications::Item> items) {
    // Changes the live config through its reference, so the next pause schedules from these items.
    auto& plan = Infrastructure::Config::Notifications();
    plan.items = std::move(items);
  }
};

TEST_F(LocalPushTest, TheShippedPlanIsWrittenOnPauseAndClearedOnResume) {
  Start();
  const auto& items = Infrastructure::Config::Notifications().items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(Pending().empty());

  engine::Application::SendPause(true);
  const long long paused = Now();
  const auto pending = Pending();
  ASSERT_EQ(pending.size(), 2u);
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(
        pending[i].at("title").get<std::string>() + "|" + pending[i].at("text").get<std::string>(),
        items[i].texts[0]);
    // Now is read after the pause and cut to whole seconds, so the two may differ slightly; 2 s
    // absorbs that.
    EXPECT_NEAR(pending[i].at("fireTime").get<long long>(), paused + items[i].delaySeconds, 2);
    EXPECT_EQ(pending[i].at("largeIcon"), "app_icon");
  }
  EXPECT_TRUE(Logged("[LocalPush] Scheduled notification delay 14400 > " + items[0].texts[0]));

  engine::Application::SendPause(false);
  EXPECT_TRUE(Pending().empty());
}

TEST_F(LocalPushTest, EachAbsenceSchedulesOnceAndTheTextsRotateAcrossLaunches) {
  Start();
  Plan({{Notifications::Item::Mode::QuitDelay, 3600, {"A|a", "B|b", "C|c"}}});
  engine::Application::SendPause(true);
  // A quit that follows a pause is the same absence, so it adds no second entry and does not
  // advance the rotation.
  engine::Application::SendQuit();
  EXPECT_EQ(PendingTexts(), std::vector<std::string>{"A|a"});

  RestartApp();
  Start();
  EXPECT_TRUE(Pending().empty()) << "a start clears what the last absence scheduled";
  Plan({{Notifications::Item::Mode::QuitDelay, 3600, {"A|a", "B|b", "C|c"}}});
  std::vector<std::string> scheduled;
  for (int absence = 0; absence < 3; ++absence) {
    engine::Application::SendPause(true);
    scheduled.push_back(PendingTexts().at(0));
    engine::Application::SendPause(false);
  }
  // The first launch used A, so the count goes on at B and C, then wraps to A after three texts.
  EXPECT_EQ(scheduled, (std::vector<std::string>{"B|b", "C|c", "A|a"}));
}

TEST_F(LocalPushTest, ShortDelaysAndTextsWithoutTitleAndMessageAreDroppedButCounted) {
  Start();
  // The 5 s item is too short to be scheduled at all. In the other, "T|m|extra" keeps its first
  // two parts, while "no bar" and "|no title" are dropped.
  Plan({{Notifications::Item::Mode::QuitDelay, 5, {"Soon|too soon"}},
        {Notifications::Item::Mode::DailyDelay, 60, {"T|m|extra", "no bar", "|no title"}}});
  std::vector<std::vector<std::string>> scheduled;
  for (int absence = 0; absence < 4; ++absence) {
    engine::Application::SendPause(true);
    scheduled.push_back(PendingTexts());
    engine::Application::SendPause(false);
  }
  // Dropped texts still use up their turn: absences two and three schedule nothing, and the fourth
  // comes back to the first text.
  EXPECT_EQ(scheduled, (std::vector<std::vector<std::string>>{{"T|m"}, {}, {}, {"T|m"}}));
  // The stored number is a running total that is not wrapped to the number of texts, so four
  // absences give 4.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LocalPush.Notif.0.Index", 0), 4);
  EXPECT_TRUE(Logged("Dropped a notification text that is not \"title|message\": no bar"));
}

TEST_F(LocalPushTest, TheConsoleTestNotificationIsScheduledAfterItsDelay) {
  Start();
  for (const char* line : {"game notif 9", "game notif abc"}) {
    EXPECT_TRUE(Brevon::Console::RunCommand(line)) << line;
  }
  EXPECT_TRUE(Logged("Delay must be greater that 10 !"));
  EXPECT_TRUE(Pending().empty());
  Brevon::Console::RunCommand("game notif 60");
  const auto pending = Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].at("title"), engine::Application::productName);
  EXPECT_EQ(pending[0].at("text"), Brevon::MobileNotification::kTestText);
  EXPECT_NEAR(pending[0].at("fireTime").get<long long>(), Now() + 60, 2);
}

TEST_F(LocalPushTest, EveryShippedReminderTextHasATitleAndAMessage) {
  for (const auto& item : Infrastructure::Config::Notifications().items) {
    for (const auto& text : item.texts) {
      const size_t bar = text.find('|');
      // Must stop the test here: npos is above 0 and npos + 1 wraps to 0, so both checks below
      // would pass for a text without a bar.
      ASSERT_NE(bar, std::string::npos) << text;
      EXPECT_GT(bar, 0u) << text;
      EXPECT_LT(bar + 1, text.size()) << text;
    }
  }
}

}  // namespace
