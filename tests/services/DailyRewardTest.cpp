/*
 * Checks the daily reward's countdown text, its timer, its remote config and the reminder
 * scheduled when the player leaves. Reward time comes from the fixture's now, while Step only
 * advances frames, so a test moves the countdown by adding to now. SetUp installs that clock and
 * the analytics double before a test touches the reward.
 */
#include "services/DailyReward.h"

#include <gtest/gtest.h>

#include "AnalyticsDouble.h"
#include "framework/Timer.h"
#include "profile/ProfileFixture.h"
#include "services/MobileNotification.h"

namespace {

class DailyRewardTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    // The lambda reads now at each call, so changing the field takes effect at the next timer
    // read.
    Brevon::Online::Timer::SetClock([this] { return now; });
    Infrastructure::Analytics::Initialize(analytics);
  }

  std::int64_t now = 1'800'000'000;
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
  // Exactly 5 although frames were stepped to get here, because now has not moved.
  EXPECT_EQ(Oro::DailyReward::RemainSeconds(), 5);
  now += 5;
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

// Each absence (a pause, then a quit without coming back) reminds once: in the countdown's
// remaining time, or in 300 s when the reward is already ready.
TEST_F(DailyRewardTest, GoingAwaySchedulesOneReminderForWhenTheRewardIsReady) {
  MobileNotification::Initialize();
  Oro::DailyReward::ApplyRemoteConfig();
  Brevon::Online::Timer::Set(Oro::Config::DailyReward().timerId, 3600);
  engine::Application::SendPause(true);
  engine::Application::SendQuit();
  // Counts the lines, since a second reminder from the quit would still pass a check that one
  // exists.
  EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                          [](const Line& line) {
                            return line.message.find("Schedule daily reward notification") !=
                                   std::string::npos;
                          }),
            1);
  EXPECT_TRUE(Logged("[LocalPush] Would notify in 3600 s: Daily gift / Your daily gift"));
  engine::Application::SendPause(false);
  // Uses up the 3600 s countdown, so the next pause finds the reward ready and takes the 300 s
  // delay.
  now += 3600;
  engine::Application::SendPause(true);
  EXPECT_TRUE(Logged("[LocalPush] Would notify in 300 s"));
}

}  // namespace
