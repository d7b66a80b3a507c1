/*
 * Checks how advert requests pass from a place through its gate and on/off pattern to the
 * provider, and how the answer comes back to the caller, to analytics and to game time. The
 * fixture uses doubles for the provider and analytics: the provider keeps each show open until the
 * test calls its close or fail, and analytics records what it is told. Start opens the gates and
 * patterns, and a test then narrows the one it is about. The later tests load remote settings
 * through the Loader and restart the app to read back what was saved.
 */
#include <gtest/gtest.h>

#include "AdProviderDouble.h"
#include "AnalyticsDouble.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/PauseToken.h"
#include "profile/ProfileFixture.h"
#include "services/OroAd.h"

using Infrastructure::Ad;
using Infrastructure::Profile;

namespace {

class AdTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    Start(provider);
  }

  // Analytics and the advert provider, every place open on every use.
  void Start(std::shared_ptr<Ad::IProvider> adProvider) {
    Infrastructure::Analytics::Initialize(analytics);
    Ad::Initialize(std::move(adProvider));
    // A gate lets through levels above its value, so 0 admits a player from level 1 on.
    Gates(0, 0, 0);
    // A pattern with the single entry 1 shows on each use, whatever the index.
    for (auto* place : Infrastructure::Config::AdPlaces().Places()) place->active = {1};
  }

  static void Gates(int interstitial, int rewarded, int banner) {
    auto& places = Infrastructure::Config::AdPlaces();
    places.interstitialMinLevel = interstitial;
    places.rewardedMinLevel = rewarded;
    places.bannerMinLevel = banner;
  }

  // Returns a reference into the live config, so a test that changes a place's pattern or index
  // changes what Ad reads.
  static Ad::Place& Places(Ad::Place Infrastructure::Model::AdPlaces::*place) {
    return Infrastructure::Config::AdPlaces().*place;
  }

  // Shows at the place and notes each callback answer.
  void ShowRewarded(Ad::Place& place) {
    // The answers are kept in order. An empty list means that no callback has run, which the tests
    // tell apart from an answer of false.
    Ad::ShowRewarded(place, [this](bool success) { answers.push_back(success); });
  }
  void ShowInterstitial(Ad::Place& place) {
    Ad::ShowInterstitial(place, [this](bool success) { answers.push_back(success); });
  }

  std::shared_ptr<AnalyticsDouble> analytics = std::make_shared<AnalyticsDouble>();
  std::shared_ptr<AdProviderDouble> provider = std::make_shared<AdProviderDouble>();
  std::vector<bool> answers;
};

TEST_F(AdTest, TheFirstProviderWins) {
  EXPECT_TRUE(Logged("[Ad] Initialized with Ad provider: AdProviderDouble"));
  logs.clear();
  const auto second = std::make_shared<AdProviderDouble>();
  // The first provider stays, so the show below has to reach it and leave the second one's list
  // empty.
  Ad::Initialize(second);
  EXPECT_FALSE(Logged("[Ad] Initialized")) << "the second provider is ignored";
  auto& place = Places(&Infrastructure::Model::AdPlaces::rewardClaim);
  ShowRewarded(place);
  EXPECT_EQ(provider->shows.size(), 1u);
  EXPECT_TRUE(second->shows.empty());
}

TEST_F(AdTest, TheLevelGateRefusesUntilTheLevelIsAboveIt) {
  Gates(0, 3, 0);
  auto& place = Places(&Infrastructure::Model::AdPlaces::campaignLosing);
  // Levels 1 to 3 are refused with false at once. Level 4 is above the gate and opens an advert
  // that nobody closes, so it adds no fourth answer.
  for (int level = 1; level <= 4; ++level) {
    Profile::SetLevel(level);
    ShowRewarded(place);
  }
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
  // Refused uses do not move the index; only the one at level 4 did.
  EXPECT_EQ(place.Index, 1);
  ASSERT_EQ(provider->shows.size(), 1u);
  EXPECT_EQ(analytics->Calls("request"), std::vector<std::string>{"request 1 campaign_losing"});
}

// Decides by the place's name alone, so that its effect cannot be mistaken for that of the level
// gate.
struct BannersOnly : Ad::IPlaceGate {
  bool Allows(const Ad::Place& place) const override { return place.name == "banner"; }
};

TEST_F(AdTest, AGateOverrideReplacesTheLevelGate) {
  // Values of 10 would turn away a player at level 10 or below; the banner gets through because
  // the installed gate replaces that check.
  Gates(10, 10, 10);
  Ad::PlaceGate::Install(std::make_shared<BannersOnly>());
  Ad::ShowBanner(Places(&Infrastructure::Model::AdPlaces::banner));
  ShowRewarded(Places(&Infrastructure::Model::AdPlaces::rewardClaim));
  EXPECT_EQ(answers, std::vector<bool>{false});
  ASSERT_EQ(provider->shows.size(), 1u);
  EXPECT_EQ(provider->shows.front().kind, "banner");
}

TEST_F(AdTest, TheOnOffPatternAdvancesOnGatedUsesOnly) {
  auto& place = Places(&Infrastructure::Model::AdPlaces::campaignEnd);
  // The index picks the entry modulo the pattern's length: uses 0 and 2 read 0 and are skipped,
  // uses 1 and 3 read 1 and show. That makes two shows in four uses, while the index itself counts
  // on to 4.
  place.active = {0, 1};
  for (int use = 0; use < 4; ++use) {
    ShowInterstitial(place);
    if (!provider->shows.empty() && provider->shows.back().close) {
      // The exchange empties the callback before it runs. After the next skipped use the last show
      // is still the old one, and the empty callback keeps it from being closed twice.
      std::exchange(provider->shows.back().close, nullptr)(false);
    }
  }
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(provider->shows.size(), 2u);
  EXPECT_EQ(analytics->Calls("request").size(), 2u);
  EXPECT_EQ(place.Index, 4);

  // An empty pattern has no entry to pick, so the place shows nothing.
  place.active = {};
  ShowInterstitial(place);
  EXPECT_EQ(provider->shows.size(), 2u);
}

struct TimeScaleCase {
  const char* name;
  // Game time was already held still when the advert opened.
  bool pausedBefore;
  bool rewarded;
  // How the provider answers: "reward", "dismiss", "fail" or "throw".
  const char* answer;
  // What the caller's callback receives. Only an earned reward gives true; an interstitial that
  // closes normally reports false here.
  bool success;
  // Whether analytics gets a "failed" event. A dismissed advert gives the caller false as well,
  // but it is not a failure.
  bool failureReported;
};

class AdTimeScaleTest : public AdTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(AdTimeScaleTest, FullScreenAdvertsHoldTimeAtZeroAndRestoreIt) {
  const TimeScaleCase& row = GetParam();
  engine::PauseToken pause;
  // Takes a hold of its own before the advert does, so the advert's end must not set time running
  // again.
  if (row.pausedBefore) pause.Hold();
  const std::string answer = row.answer;
  provider->throws = answer == "throw";
  if (provider->throws) ExpectError("ad provider failure");

  auto& place = row.rewarded ? Places(&Infrastructure::Model::AdPlaces::campaignLosing)
                             : Places(&Infrastructure::Model::AdPlaces::bonusEnd);
  row.rewarded ? ShowRewarded(place) : ShowInterstitial(place);
  ASSERT_EQ(provider->shows.size(), 1u);
  // The double notes the scale at the moment it is asked to show, so this proves that time stopped
  // before the provider was called, even in the case where it throws.
  EXPECT_EQ(provider->shows.front().timeScale, 0.0f);
  // A provider that throws is answered within the show call itself, so there is no open advert to
  // look at or close.
  if (answer != "throw") {
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(answers.empty());
    if (answer == "fail") {
      provider->shows.front().fail();
    } else {
      provider->shows.front().close(answer == "reward");
    }
    provider->shows.front().fail();  // a second answer changes nothing
  }
  // The advert gives back only its own hold: the scale returns to 1, or stays at 0 if the pause
  // was there before.
  EXPECT_EQ(engine::Time::timeScale(), row.pausedBefore ? 0.0f : 1.0f);
  // A single entry, although fail was called after the first answer.
  EXPECT_EQ(answers, std::vector<bool>{row.success});
  EXPECT_EQ(analytics->Calls("failed").size(), row.failureReported ? 1u : 0u);
  EXPECT_EQ(Logged("ad provider failure"), answer == "throw");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdTimeScaleTest,
    ::testing::Values(TimeScaleCase{"RewardEarned", false, true, "reward", true, false},
                      TimeScaleCase{"RewardDismissed", false, true, "dismiss", false, false},
                      TimeScaleCase{"DismissedWhilePaused", true, true, "dismiss", false, false},
                      TimeScaleCase{"InterstitialClosed", true, false, "dismiss", false, false},
                      TimeScaleCase{"ShowFailed", false, true, "fail", false, true},
                      TimeScaleCase{"ProviderThrows", false, false, "throw", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdTest, BannersLeaveGameTimeAlone) {
  Ad::ShowBanner(Places(&Infrastructure::Model::AdPlaces::banner));
  ASSERT_EQ(provider->shows.size(), 1u);
  EXPECT_EQ(provider->shows.front().timeScale, 1.0f);
  engine::PauseToken pause;
  pause.Hold();  // paused meanwhile
  // The banner took no hold when it opened, so its failure must not release the one the pause has
  // taken since.
  provider->shows.front().fail();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(analytics->Calls("failed"), std::vector<std::string>{"failed 2 banner"});
}

TEST_F(AdTest, WithoutAProviderAShowFailsAtOnce) {
  // The first provider wins for as long as the app runs, so a start without one needs a fresh app.
  RestartApp();
  Start(nullptr);
  ShowRewarded(Places(&Infrastructure::Model::AdPlaces::rewardClaim));
  EXPECT_EQ(answers, std::vector<bool>{false});
  // A failed show must not leave its hold behind.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(analytics->Calls("failed"), std::vector<std::string>{"failed 1 reward_claim"});
}

TEST_F(AdTest, AShowAtAPlaceOfAnotherTypeIsLoggedAndNeverCallsBack) {
  using Infrastructure::Model::AdPlaces;
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[this] { ShowRewarded(Places(&AdPlaces::banner)); }, "ShowRewarded"},
      {[this] { ShowInterstitial(Places(&AdPlaces::rewardClaim)); }, "ShowInterstitial"},
      {[] { Ad::ShowBanner(Places(&AdPlaces::campaignEnd)); }, "ShowBanner"},
  };
  for (const auto& [show, operation] : cases) {
    // The error is announced before the call that logs it.
    ExpectError("Type mismatch on Ad." + std::string(operation) + "(Infrastructure::AdPlace)!");
    show();

    EXPECT_TRUE(
        Logged("Type mismatch on Ad." + std::string(operation) + "(Infrastructure::AdPlace)!"))
        << operation;
  }
  // One error for each case and nothing else: no answer, no show, no analytics call and no index
  // change. The type is therefore checked before the gate and the pattern are used.
  EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 3u);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(provider->shows.empty());
  EXPECT_TRUE(analytics->calls.empty());
  EXPECT_EQ(Places(&AdPlaces::banner).Index, 0);
}

struct ModeCase {
  Oro::Info::Level::Mode mode;
  const char* end;
  const char* losing;
  const char* winClaim;
};

TEST_F(AdTest, TheGameShortcutsPickThePlacesOfTheLevelMode) {
  using Mode = Oro::Info::Level::Mode;
  const ModeCase cases[] = {
      {Mode::Campaign, "campaign_end", "campaign_losing", "campaign_win_claim"},
      {Mode::Bonus, "bonus_end", "bonus_losing", "bonus_win_claim"},
      {Mode::Challenging, "challenge_end", "challenge_losing", "challenge_win_claim"},
  };
  for (const ModeCase& row : cases) {
    // The shortcuts take no place as an argument; they choose it from the mode of the current
    // level.
    Oro::PlayInfo::level().mode = row.mode;
    analytics->calls.clear();
    Oro::Ad::ShowLevelEnd();
    Oro::Ad::ShowLevelLosing(nullptr);
    Oro::Ad::ShowWinClaim(nullptr);
    // The number in a request is the advert's type: 0 for the interstitial at the level's end, 1
    // for the two rewarded places.
    EXPECT_EQ(analytics->Calls("request"),
              (std::vector<std::string>{std::string("request 0 ") + row.end,
                                        std::string("request 1 ") + row.losing,
                                        std::string("request 1 ") + row.winClaim}));
    EXPECT_EQ(Oro::Ad::Places::LevelWinClaim().name, row.winClaim);
    // The three adverts are still open and holding time, so they are closed before the list is
    // dropped and the next mode starts.
    for (auto& show : provider->shows) show.close(false);
    provider->shows.clear();
  }
}

struct RemoteCase {
  const char* name;
  std::string adplaces;
  // The gates and a place's reward after loading completes.
  int bannerMinLevel;
  int rewardedMinLevel;
  int shopReward;
  // Whether the separate integer keys are read, which is the fallback for a payload too short to
  // hold places.
  bool integersRead;
  // Whether the place objects are exchanged as a whole, which shows in their use index starting
  // again at 0.
  bool replaced;
};

// Builds a payload whose gates, 9 and 8, differ from the integer keys' 5 and 6 and from the
// initial 0, so that a saved value tells where it came from.
std::string RemotePlaces(int adplaces) {
  Infrastructure::Model::AdPlaces places;
  places.adplaces = adplaces;
  places.bannerMinLevel = 9;
  places.rewardedMinLevel = 8;
  places.shopResource.reward = 77;
  return engine::JsonUtility::ToJson(places);
}

class AdRemoteConfigTest : public AdTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(AdRemoteConfigTest, RemotePlacesAreAppliedAtLoadCompletionAndSaved) {
  const RemoteCase& row = GetParam();
  analytics->texts["adplaces"] = row.adplaces;
  analytics->numbers["ad_banner_minlevel"] = 5;
  analytics->numbers["ad_rewarded_minlevel"] = 6;
  auto& before = Places(&Infrastructure::Model::AdPlaces::shopResource);
  // A marker: it survives if the places are kept and falls back to 0 if the payload replaces them.
  before.Index = 3;
  Infrastructure::Loader::OnRuntimeInitialize();
  // The remote values are applied when loading completes, so the loader is given 240 frames to get
  // there.
  Step(240);
  EXPECT_TRUE(Logged("[Ad] Check advertisement remote config"));
  // One read for each of the three gates. The interstitial key has no value set above, and that
  // gate is expected to stay at 0.
  EXPECT_EQ(analytics->Calls("get ad_").size(), row.integersRead ? 3u : 0u);
  EXPECT_EQ(before.Index, row.replaced ? 0 : 3);

  RestartApp();  // the saved dynamic model, as the next launch reads it
  const auto& places = Infrastructure::Config::AdPlaces();
  EXPECT_EQ(places.bannerMinLevel, row.bannerMinLevel);
  EXPECT_EQ(places.rewardedMinLevel, row.rewardedMinLevel);
  EXPECT_EQ(places.interstitialMinLevel, 0);
  EXPECT_EQ(places.shopResource.reward, row.shopReward);
}

// An empty or very short text falls back to the integer keys, giving 5 and 6 with the shop reward
// still 100. A full payload with adplaces 1 brings 9, 8 and 77. With adplaces 0 the payload is
// ignored and the integer keys are not read either, so the gates stay at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdRemoteConfigTest,
    ::testing::Values(
        RemoteCase{"ShortTextReadsTheIntegerKeys", "{}", 5, 6, 100, true, false},
        RemoteCase{"EmptyTextReadsTheIntegerKeys", "", 5, 6, 100, true, false},
        RemoteCase{"LongPayloadReplacesThePlaces", RemotePlaces(1), 9, 8, 77, false, true},
        RemoteCase{"GatedPayloadIsIgnored", RemotePlaces(0), 0, 0, 100, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdTest, WrongTypedRemoteMembersAreLoggedAndKeepTheirCurrentValues) {
  auto& places = Infrastructure::Config::AdPlaces();
  places.interstitialMinLevel = 4;
  // Differs from the {1} that Start gives to all places, so a kept value cannot be confused with a
  // reset one.
  places.shopItem.active = {1, 0};
  // Two members have the wrong type and two fit. Decoding goes member by member: "five" and "on"
  // are logged and leave 4 and {1, 0} in place, while adplaces 2 and the rewarded gate 3 are still
  // applied and saved.
  analytics->texts["adplaces"] =
      R"({"adplaces": 2, "interstitialMinLevel": "five", "rewardedMinLevel": 3,
          "shopItem": {"type": 1, "name": "shop_item", "active": "on"}})";
  Infrastructure::Loader::OnRuntimeInitialize();
  Step(240);
  EXPECT_TRUE(Logged("/interstitialMinLevel holds a value that does not fit"));
  EXPECT_TRUE(Logged("/shopItem/active holds a value that does not fit"));

  RestartApp();  // what was saved
  EXPECT_EQ(Infrastructure::Config::AdPlaces().adplaces, 2);
  EXPECT_EQ(Infrastructure::Config::AdPlaces().interstitialMinLevel, 4);
  EXPECT_EQ(Infrastructure::Config::AdPlaces().rewardedMinLevel, 3);
  EXPECT_EQ(Infrastructure::Config::AdPlaces().shopItem.active, (std::vector<int>{1, 0}));
}

TEST_F(AdTest, AnUndecodableRemotePayloadKeepsThePlaces) {
  // Long enough to be taken for a payload but not valid JSON, so it is logged as received first
  // and then as undecodable, and the banner gate stays at 0.
  analytics->texts["adplaces"] = "{\"adplaces\": 1, broken";
  ExpectError("[Ad] Remote adplaces do not decode");

  Infrastructure::Loader::OnRuntimeInitialize();
  Step(240);
  EXPECT_TRUE(Logged("[Ad] Remote config -> adplaces received! "));
  EXPECT_TRUE(Logged("[Ad] Remote adplaces do not decode"));
  EXPECT_EQ(Infrastructure::Config::AdPlaces().bannerMinLevel, 0);
}

}  // namespace
