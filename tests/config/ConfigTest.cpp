/*
 * Checks how the two static configurations load, save and survive a restart, along with the ad
 * place model and the console's debug switch and device id. The configuration tests change values
 * through the accessors or Save, then compare what is read back with the shipped asset, the saved
 * text or the model's defaults. That state is static, so the order of write, save and restart
 * within a test decides what it proves.
 */
#include <gtest/gtest.h>

#include "config/ConfigFixture.h"

using Infrastructure::AdType;

namespace {

// Counts its loads, through the asset of the shipped game configuration.
struct Counted : Brevon::StaticConfig<Counted, Oro::Config> {
  // Static, so the count outlives the instance that Unload() drops.
  static inline int initialised = 0;
  void OnInitialize() override { ++initialised; }
  template <class F>
  void Fields(F& f) {
    StaticConfigBase::Fields(f);
  }
};

using ConfigTest = ConfigFixture;

TEST_F(ConfigTest, LoadsOnceOnFirstUse) {
  // An instance left from earlier use would let Instance() skip OnInitialize(), so it is dropped
  // before the counter is zeroed.
  Counted::Unload();
  Counted::initialised = 0;
  Counted::Instance();
  Counted::Instance();
  EXPECT_EQ(Counted::initialised, 1);
  EXPECT_EQ(Counted::AssetName(), "Config");
  Counted::Unload();
}

TEST_F(ConfigTest, ShippedAssetsLoadWithTheirAuthoredValues) {
  EXPECT_EQ(Oro::Config::ProfilePreset().foodId, 1);
  EXPECT_GT(Oro::Config::Rewards().levelEnds.chanceGems.z, 0);
  EXPECT_EQ(Oro::Config::Shop().herosPrices.size(), 2u);
  EXPECT_GT(Infrastructure::Config::AdPlaces().adplaces, 0);
  EXPECT_EQ(Infrastructure::Config::AdPlaces().luckyLoseIt.name, "lucky_LoseIt");
  EXPECT_FALSE(Infrastructure::Config::Notifications().items.empty());
  // Both classes hand out the same object, not equal copies, so an edit through one shows through
  // the other.
  EXPECT_EQ(&Oro::Config::AdPlaces(), &Infrastructure::Config::AdPlaces());
  EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 0u);
}

TEST_F(ConfigTest, SavedDynamicPartWinsOverTheAssetAfterARestart) {
  Oro::Config::Gameplay().moveSpeed = 42;
  Oro::Config::Save();
  // This 7 is set after Save and is not saved: reading 42 after the restart shows that the value
  // came from storage, not from memory.
  Oro::Config::Gameplay().moveSpeed = 7;
  RestartApp();
  EXPECT_EQ(Oro::Config::Gameplay().moveSpeed, 42);
  EXPECT_EQ(Oro::Config::StorageKey(), "Config1");
  EXPECT_EQ(Infrastructure::Config::StorageKey(), "InfrastructureConfig2");
}

TEST_F(ConfigTest, SaveFromTextReplacesTheWholeModelOrNothing) {
  Oro::Config::Save("x");
  EXPECT_EQ(Oro::Config::ProfilePreset().foodId, 1);
  ExpectError("Configuration text does not decode");
  Oro::Config::Save("not json");
  EXPECT_TRUE(Logged("does not decode"));

  EXPECT_EQ(Oro::Config::ProfilePreset().foodId, 1);
  // An empty object does decode, so it replaces the model: foodId drops from the asset's 1 to 0,
  // and the restart below shows that this was stored too.
  Oro::Config::Save("{}");
  EXPECT_EQ(Oro::Config::ProfilePreset().foodId, 0);
  EXPECT_EQ(Oro::Config::Gameplay().moveSpeed, 9.0f);
  RestartApp();
  EXPECT_EQ(Oro::Config::ProfilePreset().foodId, 0);
}

TEST_F(ConfigTest, GameplayValuesOfTheWrongTypeOrOutOfRangeKeepTheirCurrentValues) {
  Oro::Config::Gameplay().moveSpeed = 11;
  // A copy, not a reference, so that Save cannot change the values compared with below.
  const Oro::Model::Gameplay before = Oro::Config::Gameplay();
  Oro::Config::Save(R"({"gameplay": {"moveSpeed": -5, "turnSpeed": "fast", "comboCount": 0,
      "scaleBound": {"x": 1.5, "y": 0.5}, "scaleFactor": 2, "foodSpeed": {"x": 1e9, "y": 4}}})");
  const auto& gameplay = Oro::Config::Gameplay();
  EXPECT_EQ(gameplay.moveSpeed, 11.0f);
  EXPECT_EQ(gameplay.turnSpeed, before.turnSpeed);
  EXPECT_EQ(gameplay.comboCount, before.comboCount);
  // The bound, with x 1.5 above y 0.5, is refused as a whole, while foodSpeed is judged by
  // component: x 1e9 is refused and y 4 is taken.
  EXPECT_EQ(gameplay.scaleBound, before.scaleBound);
  EXPECT_EQ(gameplay.foodSpeed, glm::vec2(before.foodSpeed.x, 4));
  EXPECT_EQ(gameplay.scaleFactor, 2.0f);
  for (const char* member : {"/gameplay/moveSpeed", "/gameplay/turnSpeed", "/gameplay/comboCount",
                             "/gameplay/scaleBound", "/gameplay/foodSpeed/x"}) {
    EXPECT_TRUE(Logged(std::string(member) + " holds a value that does not fit")) << member;
  }
  EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 0u);
}

TEST_F(ConfigTest, StoredAdPlacesReplaceTheAssetsWholesale) {
  Infrastructure::Config::Save(R"({"adPlaces": {"adplaces": 3, "banner": {"type": 2,
      "name": "banner", "reward": 9, "active": [0, 1]}}})");
  RestartApp();
  const auto& places = Infrastructure::Config::AdPlaces();
  EXPECT_EQ(places.adplaces, 3);
  EXPECT_EQ(places.banner.reward, 9);
  EXPECT_EQ(places.banner.active, (std::vector<int>{0, 1}));
  // Members left out of the saved text take the model's defaults, not the asset's values; even the
  // notifications, filled in the shipped asset, end up empty.
  EXPECT_EQ(places.interstitialMinLevel, 0);
  EXPECT_EQ(places.campaignEnd.active, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_TRUE(Infrastructure::Config::Notifications().items.empty());
}

TEST_F(ConfigTest, DebugModeSwitchesTheConsoleAndPersists) {
  engine::PlayerPrefs::SetInt("FoundationConfigs.DebugMode", 1);
  Infrastructure::Config::Instance();
  EXPECT_TRUE(Brevon::Console::Enabled());
  Infrastructure::Config::SetDebugMode(false);
  // The fallback of -1 tells a stored 0 from a key that does not exist.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FoundationConfigs.DebugMode", -1), 0);
  EXPECT_FALSE(Brevon::Console::Enabled());
  EXPECT_FALSE(Infrastructure::Config::DebugMode());
}

TEST(AdPlacesModelTest, DefaultModelHasTwentySevenPlaces) {
  Infrastructure::Model::AdPlaces places;
  const auto all = places.Places();
  ASSERT_EQ(all.size(), 27u);
  int interstitials = 0;
  for (const auto* place : all) {
    EXPECT_EQ(place->reward, 0) << place->name;
    const bool interstitial = place->type == AdType::Interstitial;
    interstitials += interstitial ? 1 : 0;
    // With 27 places and 7 interstitials, 7 lists hold four entries and the other 20 hold one.
    EXPECT_EQ(place->active.size(), interstitial ? 4u : 1u) << place->name;
  }
  EXPECT_EQ(interstitials, 7);
  EXPECT_EQ(places.challengeStart.type, AdType::Rewarded);
  EXPECT_EQ(places.campaignStart.type, AdType::Interstitial);
}

TEST(AdPlacesModelTest, IndexIsNeverWritten) {
  Infrastructure::AdPlace place(AdType::Banner, "banner", 1);
  place.Index = 5;
  EXPECT_EQ(engine::JsonUtility::ToJson(place),
            R"({"type":2,"name":"banner","reward":0,"active":[1]})");
}

TEST(ConsoleTest, DisplayDeviceIdGroupsByFour) {
  EXPECT_EQ(Brevon::Console::DisplayDeviceID("0123456789ABCDEF"), "0123 4567 89AB CDEF");
  EXPECT_EQ(Brevon::Console::DisplayDeviceID(""), "");
}

}  // namespace
