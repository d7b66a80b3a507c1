#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "profile/ProfileFixture.h"
#include "services/LocalPush.h"
#include "services/desktop/DesktopAnalyticsLog.h"
#include "services/desktop/DesktopSdk.h"
#include "services/nimbra/AdProvider.h"
#include "services/nimbra/Analytics.h"
#include "services/nimbra/OrvelNimbra.h"
#include "services/nimbra/PlayServices.h"

using Infrastructure::Ad;
using Infrastructure::Config;

namespace {

// The game's services on the desktop SDK, started as a launch starts them.
class DesktopSdkTest : public ProfileFixture {
 protected:
  void Start(const std::string& remoteConfig) {
    OrvelNimbra::Desktop::DesktopSdkSettings settings;
    settings.remoteConfig = remoteConfig;
    // The settings are installed before the services that run on the SDK, and Launch comes last so
    // that loading finds them all registered.
    OrvelNimbra::Desktop::DesktopSdk::Install(settings);
    OrvelNimbra::OrvelNimbra::Initialize();
    OrvelNimbra::AdProvider::Install();
    OrvelNimbra::Analytics::Install();
    OrvelNimbra::PlayServices::Install();
    Infrastructure::LocalPush::Initialize();
    Launch();
    // Two seconds at 60 frames a second, for loading to take in the remote config.
    Step(120);
  }

  std::string RemoteFile(const nlohmann::json& values) const {
    const auto path = data.root() / "remote.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed out.
    std::ofstream(path) << values.dump();
    return path.string();
  }

  // The outcome of a rewarded advert at the place, after two seconds.
  std::string ShowRewarded(Ad::Place& place) {
    // Still "none" if no answer comes within the 120 frames, which keeps a silent advert apart
    // from a refused one.
    std::string outcome = "none";
    Ad::ShowRewarded(place, [&](bool rewarded) { outcome = rewarded ? "rewarded" : "refused"; });
    Step(120);
    return outcome;
  }

  // The placements of the analytics log's advert requests.
  static std::vector<std::string> RequestedPlaces() {
    const auto text =
        engine::AtomicFile::Read(engine::Application::persistentDataPath() /
                                 OrvelNimbra::Desktop::DesktopAnalyticsLog::kFileName);
    std::vector<std::string> places;
    // A log that does not exist yet reads as no lines and gives an empty list.
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);) {
      // The log holds one JSON object per line, so lines are parsed one at a time; a damaged line
      // throws and fails the test.
      const auto call = nlohmann::json::parse(line);
      if (call.at("call") == "adShowRequest") places.push_back(call.at("placement"));
    }
    return places;
  }
};

TEST_F(DesktopSdkTest, RemoteAdPlacesDecideWhichPlacesShowAdverts) {
  nlohmann::json places = {
      {"adplaces", 1},
      {"interstitialMinLevel", 0},
      {"rewardedMinLevel", 0},
      {"bannerMinLevel", 0},
      {"campaignLosing",
       {{"type", 1}, {"name", "campaign_losing"}, {"reward", 0}, {"active", {0}}}}};
  Start(RemoteFile({{"adplaces", places}}));
  EXPECT_TRUE(Logged("[Ad] Remote config -> adplaces received! "));
  // With the minimum levels at 0, the level does not stop rewardClaim below, so this refusal comes
  // from the place's own remote entry.
  EXPECT_EQ(ShowRewarded(Config::AdPlaces().campaignLosing), "refused");
  EXPECT_EQ(ShowRewarded(Config::AdPlaces().rewardClaim), "rewarded");
  // The refused place is missing here: a show stopped by the gate is not reported as a request.
  EXPECT_EQ(RequestedPlaces(), std::vector<std::string>{"reward_claim"});
}

TEST_F(DesktopSdkTest, WithoutRemotePlacesTheShippedGateRefusesRewardedAdvertsAtLevelOne) {
  Start("");
  EXPECT_EQ(ShowRewarded(Config::AdPlaces().rewardClaim), "refused");
  // The level must be above the gate's number: with the shipped value of 1, level 1 is refused and
  // level 2 passes.
  Infrastructure::Profile::SetLevel(2);
  EXPECT_EQ(ShowRewarded(Config::AdPlaces().campaignLosing), "rewarded");
  EXPECT_EQ(RequestedPlaces(), std::vector<std::string>{"campaign_losing"});
}

struct BadRemoteCase {
  const char* name;
  std::string file;
  // Part of the error line that the row must cause.
  const char* error;
};

// Adds GetParam to the same fixture, so the rows start the game exactly as the other desktop tests
// do.
class DesktopSdkBadRemoteTest : public DesktopSdkTest,
                                public ::testing::WithParamInterface<BadRemoteCase> {};

// A remote config that is not usable is logged; loading completes and the shipped gates and
// reminder plan stay.
TEST_P(DesktopSdkBadRemoteTest, ABadRemotePayloadIsLoggedAndTheShippedValuesStay) {
  const BadRemoteCase& row = GetParam();
  // Announced before Start, because the error is logged while the game loads.
  ExpectError(row.error);
  const auto path = data.root() / "remote.json";
  std::ofstream(path) << row.file;
  Start(path.string());
  // Five more seconds, so that a late change to the shipped values would still be seen by the
  // checks below.
  Step(300);
  EXPECT_TRUE(Logged("[Ad] Check advertisement remote config"));
  EXPECT_EQ(Config::AdPlaces().rewardedMinLevel, 1);
  EXPECT_EQ(Config::Notifications().items.size(), 2u);
  EXPECT_EQ(ShowRewarded(Config::AdPlaces().rewardClaim), "refused");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopSdkBadRemoteTest,
    ::testing::Values(
        BadRemoteCase{"NotAnObject", "[1, 2]", "is not a JSON object"},
        BadRemoteCase{"NotJson", "{\"adplaces\": ", "is not a JSON object"},
        BadRemoteCase{"NestedTooDeep",
                      "{\"adplaces\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                      "is nested too deep"},
        BadRemoteCase{"PlacesDoNotDecode", R"({"adplaces": "{\"adplaces\": 1, broken"})",
                      "[Ad] Remote adplaces do not decode"},
        BadRemoteCase{"NotificationsDoNotDecode",
                      R"({"notifications": "{\"notifications\": 1, broken"})",
                      "[LocalPush] Remote notifications do not decode"}),
    [](const auto& info) { return std::string(info.param.name); });

// The stand-in's delayed answer must not reach a stand-in that is gone.
TEST_F(DesktopSdkTest, AFetchUnderWayAnswersNothingOnceItsSdkIsReplaced) {
  OrvelNimbra::Desktop::DesktopSdkSettings settings;
  settings.remoteConfigDelaySeconds = 1;
  OrvelNimbra::Desktop::DesktopSdk::Install(settings);
  OrvelNimbra::OrvelNimbra::Initialize();
  OrvelNimbra::OrvelNimbra::RemoteConfig::FetchRemoteConfig();
  OrvelNimbra::Desktop::DesktopSdk::Install({});
  Step(120);
  EXPECT_FALSE(Logged("OnRemoteConfigFetched"));
}

}  // namespace
