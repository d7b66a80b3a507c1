#include "services/DailyReward.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AnalyticsDouble.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/SaveWriter.h"
#include "framework/MobileNotification.h"
#include "framework/Timer.h"
#include "profile/ProfileFixture.h"

namespace {

class DailyRewardTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    engine::DeviceClock::Set(1'800'000'000);
    Infrastructure::Analytics::Initialize(analytics);
  }

  // The notifications pending on the desktop service (its file in the data folder).
  static nlohmann::json Pending() {
    engine::SaveWriter::Flush();
    const auto text = engine::AtomicFile::Read(engine::Application::persistentDataPath() /
                                               engine::DesktopNotifications::kFileName);
    if (!text) return nlohmann::json::array();
    return nlohmann::json::parse(*text).at("pending");
  }
  // Moves the device clock by that many seconds.
  static void Move(double seconds) { engine::DeviceClock::Advance(seconds); }

  std::shared_ptr<AnalyticsDouble> analytics = std::make_shared<AnalyticsDouble>();
};

TEST_F(DailyRewardTest, CountdownsReadAsMinutesBelowAnHourAndHoursFromOne) {
  // The pairs sit on both sides of the hour: 3599 is still minutes and 3600 gains the hour field.
  // 3725 is 1 * 3600 + 2 * 60 + 5, hence 01:02:05, and a whole day stays 24 hours.
  const std::pair<int, const char*> cases[] = {{59, "00:59"},      {5, "00:05"},
                                               {3599, "59:59"},    {3600, "01:00:00"},
                                               {3725, "01:02:05"}, {86400, "24:00:00"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(Oro::DailyReward::FormatCountdown(seconds), text) << seconds;
  }
}

TEST_F(DailyRewardTest, TheFirstRewardIsReadyFiveSecondsIntoTheFirstSession) {
  Launch();
  Oro::DailyReward::Initialize();
  StepUntilLogged("[Daily Reward] Initialized daily reward.", 10);
  ASSERT_TRUE(Infrastructure::Profile::IsFirstSession());
  EXPECT_EQ(Oro::DailyReward::RemainSeconds(), 5);
  Move(5);
  EXPECT_TRUE(Oro::DailyReward::Ready());
  Oro::DailyReward::Restart();
  EXPECT_EQ(Oro::DailyReward::RemainSeconds(), Oro::Config::DailyReward().interval);
}

TEST_F(DailyRewardTest, ARemotePayloadReplacesTheModelOnlyWhenItCounts) {
  analytics->texts["dailyreward"] = R"({"dailyreward": 0, "interval": 60})";
  analytics->numbers["dailyreward_interval"] = 120;
  Oro::DailyReward::ApplyRemoteConfig();
  // A payload whose dailyreward is 0 is ignored as a whole, and the separate key's 120 is not used
  // in its place.
  EXPECT_EQ(Oro::Config::DailyReward().interval, 86400) << "neither the payload nor the key";

  analytics->texts["dailyreward"] = R"({"dailyreward": 1, "interval": 60})";
  Oro::DailyReward::ApplyRemoteConfig();
  // With dailyreward at 1 the payload's 60 applies, and it wins over the key, which still says
  // 120.
  EXPECT_EQ(Oro::Config::DailyReward().interval, 60);
  EXPECT_TRUE(Logged("[Daily Reward] Remote config -> dailyreward received! "));
}

// Each absence (a pause, then a quit without coming back) schedules one reminder on the device's
// notification service: in the countdown's remaining time, or in 300 s when the reward is
// already ready.
TEST_F(DailyRewardTest, GoingAwaySchedulesOneReminderForWhenTheRewardIsReady) {
  engine::Application::SendPause(false);
  Brevon::MobileNotification::Initialize();
  Step();
  Oro::DailyReward::ApplyRemoteConfig();
  Brevon::Online::Timer::Set(Oro::Config::DailyReward().timerId, 3600);
  engine::Application::SendPause(true);
  engine::Application::SendQuit();
  auto pending = Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].at("title"), "Daily gift");
  EXPECT_EQ(pending[0].at("text"), "Your daily gift is ready! Come and grab it.");
  EXPECT_EQ(pending[0].at("largeIcon"), "app_icon");
  EXPECT_NEAR(pending[0].at("fireTime").get<long long>(), engine::DeviceClock::Now() + 3600, 2);

  engine::Application::SendPause(false);
  EXPECT_TRUE(Pending().empty()) << "coming back cancels the reminder";
  Move(3600);
  engine::Application::SendPause(true);
  pending = Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_NEAR(pending[0].at("fireTime").get<long long>(), engine::DeviceClock::Now() + 300, 2);
}

}  // namespace
