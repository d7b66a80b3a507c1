/*
 * Drives the ad provider with fake SDK messages and checks what reaches the game: the reward
 * answer, the time scale, the analytics and the requests sent to Java. SetUp wires a recording
 * bridge, an analytics double and open ad places, then steps a frame so that the provider exists
 * and has its first loads out. A test then sends SDK events through Message, asks for ads through
 * the Ad facade, and lets time pass with Step or Seconds. Recorded calls begin with the number of
 * the Java object they went to, so "2." marks the ad object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/PauseToken.h"
#include "engine/core/Time.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/RecordingJavaBridge.h"
#include "profile/ProfileFixture.h"
#include "services/AnalyticsDouble.h"
#include "services/nimbra/AdProvider.h"

using Infrastructure::Ad;
using OrvelNimbra::AdProvider;
using State = AdProvider::AdState;

namespace {

// The ad provider on a recording Java bridge, behind the ad facade, every place open.
class AdProviderTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    java = std::make_shared<RecordingJavaBridge>();
    // The bridge has to be in place before Initialize, which looks up the Java class and its
    // fields through it.
    engine::JavaBridge::Install(java);
    OrvelNimbra::OrvelNimbra::Initialize();
    Infrastructure::Analytics::Initialize(analytics);
    AdProvider::Install();
    auto& places = Infrastructure::Config::AdPlaces();
    // With the minimum levels at 0, the player's level does not hold an ad back.
    places.interstitialMinLevel = places.rewardedMinLevel = places.bannerMinLevel = 0;
    for (auto* place : places.Places()) place->active = {1};
    Step();
    provider = app->FindObjectOfType<AdProvider>(true);
  }

  // Sends without stepping, so a test can put several events into one merge window.
  void Message(const std::string& name, const std::string& argument) {
    engine::JavaBridge::SendMessage("Nimbra", name, argument);
  }

  void LoadAll() {
    for (const char* kind : {"Interstitial", "Rewarded", "Banner"}) Message("OnAdLoaded", kind);
    Step();
  }

  // Step counts frames of 1/60 s, so 0.5 s is 30 frames; rounding keeps a product just under a
  // whole number from losing a frame.
  void Seconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

  // Each answer is appended, so a second answer to the same show makes the vector longer and fails
  // the comparison.
  void ShowRewarded() {
    Ad::ShowRewarded(Infrastructure::Config::AdPlaces().campaignLosing,
                     [this](bool rewarded) { answers.push_back(rewarded); });
  }

  size_t CallsOf(const std::string& call) const {
    return std::count(java->calls.begin(), java->calls.end(), call);
  }

  std::shared_ptr<RecordingJavaBridge> java;
  std::shared_ptr<AnalyticsDouble> analytics = std::make_shared<AnalyticsDouble>();
  AdProvider* provider = nullptr;
  std::vector<bool> answers;
};

// One order of two SDK events for a single rewarded show, with the answer and the failure report
// it must give.
struct MergeCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> events;
  bool rewarded;
  bool failureReported;
};

class AdProviderMergeTest : public AdProviderTest,
                            public ::testing::WithParamInterface<MergeCase> {};

// Events of one show arriving within the merge window give one outcome, decided by the first.
TEST_P(AdProviderMergeTest, EventsInOneMergeWindowDeliverOneOutcome) {
  const MergeCase& row = GetParam();
  LoadAll();
  ShowRewarded();
  ASSERT_EQ(CallsOf("2.showRewardedAd()"), 1u);
  // The game stands still while the ad is up; the scale returns to 1 once the outcome is
  // delivered.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  for (const auto& [message, kind] : row.events) Message(message, kind);
  // One second outlasts the merge window, so the outcome has been delivered by the checks below.
  Seconds(1);
  EXPECT_EQ(answers, std::vector<bool>{row.rewarded});
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(analytics->Calls("failed").size(), row.failureReported ? 1u : 0u);
}

// A reward counts even when the close came first, so ClosedThenRewarded answers true. A failure to
// show is reported to analytics only when it comes before the close, and in neither order does it
// give a reward.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdProviderMergeTest,
    ::testing::Values(MergeCase{"ShowFailedThenClosed",
                                {{"OnAdFailedToShow", "Rewarded"}, {"OnAdClosed", "Rewarded"}},
                                false,
                                true},
                      MergeCase{"ClosedThenShowFailed",
                                {{"OnAdClosed", "Rewarded"}, {"OnAdFailedToShow", "Rewarded"}},
                                false,
                                false},
                      MergeCase{"RewardedThenClosed",
                                {{"OnAdRewarded", "Rewarded"}, {"OnAdClosed", "Rewarded"}},
                                true,
                                false},
                      MergeCase{"ClosedThenRewarded",
                                {{"OnAdClosed", "Rewarded"}, {"OnAdRewarded", "Rewarded"}},
                                true,
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

// Ending the show must release only the provider's own pause, so the scale stays at 0 until the
// test's token is released too.
TEST_F(AdProviderTest, AShowTheSdkNeverAnswersEndsUnrewardedAfterItsTimeOut) {
  LoadAll();
  engine::PauseToken pause;
  pause.Hold();
  ShowRewarded();
  // Frames of one second each stop one second short of the time-out, and the two below cross it.
  // The time-out has to run on real time, as the time scale is 0 throughout.
  Step(static_cast<int>(AdProvider::kShowTimeoutSeconds) - 1, 1.0);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  Step(2, 1.0);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "still held by the pause taken before";
  pause.Release();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Logged("An advert show went unanswered; ended without reward"));
}

TEST_F(AdProviderTest, ALoadTheSdkNeverAnswersIsAskedAgainAfterItsTimeOut) {
  EXPECT_EQ(provider->slot(OrvelNimbra::OrvelNimbra::AdType::Rewarded).State(), State::Loading);
  Step(static_cast<int>(AdProvider::kLoadTimeoutSeconds) - 1, 1.0);
  // SetUp sent the first request of each kind, so one call here means no repeat before the
  // time-out, and two below mean exactly one repeat after it.
  EXPECT_EQ(CallsOf("2.loadRewardedAd()"), 1u);
  Step(2, 1.0);
  EXPECT_EQ(CallsOf("2.loadInterstitialAd()"), 2u);
  EXPECT_EQ(CallsOf("2.loadRewardedAd()"), 2u);
  EXPECT_EQ(CallsOf("2.loadBannerAd()"), 2u);
  EXPECT_TRUE(Logged("An advert load went unanswered; asking again"));
}

// Each failed load doubles the wait before the next request (on the one-second tick), up to
// the cap; a load that succeeds starts again from the shortest wait.
TEST_F(AdProviderTest, FailedLoadsRetryWithAGrowingDelay) {
  std::vector<double> requests;
  // Fails each new request as soon as it is noticed, so the gap between two recorded times is the
  // provider's own wait.
  const auto failEachLoadFor = [&](double seconds) {
    const double end = engine::Time::realtimeSinceStartup() + seconds;
    size_t seen = CallsOf("2.loadRewardedAd()");
    while (engine::Time::realtimeSinceStartup() < end) {
      if (CallsOf("2.loadRewardedAd()") > seen) {
        ++seen;
        requests.push_back(engine::Time::realtimeSinceStartup());
        Message("OnAdFailedToLoad", "Rewarded");
      }
      Step();
    }
  };
  Message("OnAdFailedToLoad", "Rewarded");
  // The first request went out during SetUp, so its time is entered as 0.
  requests.push_back(0);
  failEachLoadFor(200);
  ASSERT_EQ(requests.size(), 9u);
  // With a one-second tick the expected waits run 1, 2, 4, 8 and so on until the cap takes over. A
  // gap may be longer by one tick, as requests go out on ticks, plus 0.1 s for the frame steps.
  double delay = AdProvider::kLoadTickSeconds;
  for (size_t i = 1; i < requests.size(); ++i, delay *= 2) {
    const double gap = requests[i] - requests[i - 1];
    EXPECT_GE(gap, std::min(delay, AdProvider::kMaxRetryDelaySeconds)) << "request " << i;
    EXPECT_LE(gap, std::min(delay, AdProvider::kMaxRetryDelaySeconds) +
                       AdProvider::kLoadTickSeconds + 0.1)
        << "request " << i;
  }

  Message("OnAdLoaded", "Rewarded");
  Step();
  EXPECT_EQ(provider->slot(OrvelNimbra::OrvelNimbra::AdType::Rewarded).State(), State::Ready);
  EXPECT_EQ(provider->rewareded.retryDelay, 0);
}

// No load has been answered here, so the banner is still loading. The request is dropped without a
// Java call and without a failed entry in the analytics.
TEST_F(AdProviderTest, ABannerRequestBeforeItHasLoadedDoesNothing) {
  Ad::ShowBanner(Infrastructure::Config::AdPlaces().banner);
  Seconds(1);
  EXPECT_EQ(CallsOf("2.showBannerAd()"), 0u);
  EXPECT_TRUE(analytics->Calls("failed").empty());
}

TEST_F(AdProviderTest, InstallingASecondTimeKeepsTheOneProvider) {
  AdProvider::Install();
  Step();
  int providers = 0;
  app->ForEachComponent(
      [&](engine::Component& component) {
        if (dynamic_cast<AdProvider*>(&component)) ++providers;
      },
      true);
  EXPECT_EQ(providers, 1);
  LoadAll();
  ShowRewarded();
  Message("OnAdRewarded", "Rewarded");
  Message("OnAdClosed", "Rewarded");
  Seconds(1);
  // Exactly one true shows that the second Install did not add a second answer to the same show.
  EXPECT_EQ(answers, std::vector<bool>{true});
}

struct StrayCase {
  const char* name;
  const char* message;
  const char* warning;
};

class AdProviderStrayTest : public AdProviderTest,
                            public ::testing::WithParamInterface<StrayCase> {};

// SDK events with no show of theirs pending, or repeated after the outcome, are logged and
// change nothing.
TEST_P(AdProviderStrayTest, AStrayOutcomeEventIsLoggedAndIgnored) {
  const StrayCase& row = GetParam();
  LoadAll();
  // No show has been asked for yet, so this event has nothing to settle and must not leak into the
  // show that follows.
  Message(row.message, "Rewarded");
  Seconds(1);
  ShowRewarded();
  Message("OnAdClosed", "Rewarded");
  Seconds(1);
  // The show ended with the close a second ago, so these are late repeats: even OnAdRewarded can't
  // turn the false answer into true or add another.
  Message(row.message, "Rewarded");
  Message(row.message, "Rewarded");
  Seconds(1);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Logged(row.warning));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdProviderStrayTest,
    ::testing::Values(StrayCase{"Closed", "OnAdClosed",
                                "An advert outcome came with no show pending; ignored"},
                      StrayCase{"ShowFailed", "OnAdFailedToShow",
                                "An advert outcome came with no show pending; ignored"},
                      StrayCase{"Rewarded", "OnAdRewarded",
                                "An advert outcome came with no show pending; ignored"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
