#include <gtest/gtest.h>

#include "AnalyticsDouble.h"
#include "profile/ProfileFixture.h"

using Infrastructure::Analytics;
using Infrastructure::Loader;

namespace {

class AnalyticsTest : public ProfileFixture {
 protected:
  void Install() {
    // Initialize puts the analytics actions on the Loader's lists, so it comes before the Loader
    // is started.
    Analytics::Initialize(analytics);
    Loader::OnRuntimeInitialize();
  }

  std::shared_ptr<AnalyticsDouble> analytics = std::make_shared<AnalyticsDouble>();
};

TEST_F(AnalyticsTest, WithoutAServiceReportsAreDroppedAndRemoteValuesAreTheDefaults) {
  EXPECT_EQ(Analytics::RemoteConfig::Get("adplaces", ""), "");
  EXPECT_EQ(Analytics::RemoteConfig::Get("ad_banner_minlevel", 6), 6);
  Analytics::Resources::Earn("level_end", "gems", 3);
  Analytics::Ad::Failed(Infrastructure::Config::AdPlaces().banner);
  // Dropping a report without a service is silent: not even a warning is logged.
  EXPECT_TRUE(logs.empty());
}

TEST_F(AnalyticsTest, TheFirstServiceWinsAndJoinsTheLoaderAtTenAndEighty) {
  // A null service is ignored and does not take the first place, so the real one after it is still
  // accepted.
  Analytics::Initialize(nullptr);
  EXPECT_TRUE(Loader::preloadActions().empty());
  Analytics::Initialize(analytics);
  // The third call must change nothing: the sizes of 1 below show that no action was added twice,
  // and the values read later still come from the first double.
  Analytics::Initialize(std::make_shared<AnalyticsDouble>());
  EXPECT_TRUE(Logged("[Analytics] Initialized with analytic instance: AnalyticsDouble"));
  ASSERT_EQ(Loader::preloadActions().size(), 1u);
  EXPECT_EQ(Loader::preloadActions().front().priority, 10);
  ASSERT_EQ(Loader::postloadActions().size(), 1u);
  EXPECT_EQ(Loader::postloadActions().front().priority, 80);

  analytics->texts["adplaces"] = "payload";
  analytics->numbers["ad_banner_minlevel"] = 2;
  EXPECT_EQ(Analytics::RemoteConfig::Get("adplaces", ""), "payload");
  EXPECT_EQ(Analytics::RemoteConfig::Get("ad_banner_minlevel", 6), 2);
  EXPECT_EQ(Analytics::RemoteConfig::Get("dailyreward_interval", 60), 60);
}

TEST_F(AnalyticsTest, AThrowingServiceIsLoggedAndYieldsTheDefault) {
  ExpectError("analytics service failure");
  Analytics::Initialize(analytics);
  analytics->throws = true;
  // The table holds a value that differs from the default, so "fallback" can only come from the
  // handling of the exception.
  analytics->texts["adplaces"] = "payload";

  EXPECT_EQ(Analytics::RemoteConfig::Get("adplaces", "fallback"), "fallback");
  EXPECT_EQ(Analytics::RemoteConfig::Get("ad_banner_minlevel", 6), 6);
  Analytics::Resources::Spend("shop_hero", "gems", 300);
  // One exception line for each of the three calls above: two reads and one report.
  EXPECT_EQ(LoggedAt(engine::LogLevel::Exception), 3u);
}

TEST_F(AnalyticsTest, AFailingFetchIsTriedFiveTimesHalfASecondApartAndLoadingCompletes) {
  analytics->fetchAnswer = false;
  bool completed = false;
  const auto heard = Loader::OnLoadCompleted().Subscribe([&] { completed = true; });
  Install();
  Step();
  EXPECT_EQ(Analytics::remoteConfigTries(), 1);
  Step(27);  // 0.45 s after the first try
  EXPECT_EQ(Analytics::remoteConfigTries(), 1);
  Step(6);  // 0.55 s
  EXPECT_EQ(Analytics::remoteConfigTries(), 2);
  Step(150);
  EXPECT_EQ(analytics->Calls("fetch").size(), 5u);
  EXPECT_TRUE(Analytics::remoteConfigReceived());
  EXPECT_TRUE(completed);
  EXPECT_TRUE(Logged("[Analytics] Remote config received? True"));
}

TEST_F(AnalyticsTest, ALaterSuccessEndsTheWaitAtItsNextCheck) {
  Install();
  Step(30);
  ASSERT_EQ(analytics->fetches.size(), 1u);
  EXPECT_TRUE(Logged("[Analytics] Wait for remote config..."));
  EXPECT_FALSE(Logged("[Analytics] Remote config received?"));
  // Gives the answer by hand, half a second into the wait. The log line must not appear before the
  // next poll; 7 frames are about 0.117 s, just over one 100 ms interval.
  analytics->fetches.front()(true);
  Step(7);  // one 100 ms poll
  EXPECT_TRUE(Logged("[Analytics] Remote config received? True"));
  EXPECT_EQ(Analytics::remoteConfigTries(), 1);
}

TEST_F(AnalyticsTest, AnUnansweredFetchHoldsLoadingThreeSecondsOfGameTime) {
  Install();
  const double start = StepUntilLogged("[Analytics] Wait for remote config...", 1);
  const double end = StepUntilLogged("[Analytics] Remote config received? False", 10);
  EXPECT_GE(end - start, 3.0);
  // The 0.2 s above the limit leaves room for the poll interval and frame rounding. The try count
  // stays at 1 because only a failed answer leads to a retry, not silence.
  EXPECT_LT(end - start, 3.2);
  EXPECT_EQ(Analytics::remoteConfigTries(), 1);
}

TEST_F(AnalyticsTest, UserPropertiesFollowTheNetworkReachability) {
  for (const bool reachable : {true, false}) {
    Relaunch();
    // A fresh double for each pass keeps the first pass's property calls out of the second
    // comparison.
    analytics = std::make_shared<AnalyticsDouble>();
    analytics->fetchAnswer = true;
    engine::Application::SetInternetReachable(reachable);
    Install();
    Step(5);
    EXPECT_EQ(analytics->Calls("property"),
              (std::vector<std::string>{
                  std::string("property internet ") + (reachable ? "online" : "offline"),
                  "property market google"}));
  }
  // Reachability is set through a static call, not on the fixture, so it is put back for the tests
  // that follow.
  engine::Application::SetInternetReachable(true);
}

TEST_F(AnalyticsTest, AdReportsCarryThePlaceTypeAndName) {
  Analytics::Initialize(analytics);
  Analytics::Ad::Request(Infrastructure::Config::AdPlaces().campaignLosing);
  Analytics::Ad::Failed(Infrastructure::Config::AdPlaces().banner);
  // The number is the ad type cast to int, so reordering AdType would change these strings.
  EXPECT_EQ(analytics->calls,
            (std::vector<std::string>{"request 1 campaign_losing", "failed 2 banner"}));
}

}  // namespace
