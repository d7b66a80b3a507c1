/*
 * Checks how PlayInfo turns a finished level into a reward and how Reset clears its state.
 * PlayInfo is static and its accessors hand out references, so the tests write inputs straight
 * into it, call Finished or Reset, and read the outcome from the same place. The fixture fixes the
 * roll, which makes each expected sum exact.
 */
#include <gtest/gtest.h>

#include "flow/PlayInfo.h"
#include "profile/ProfileFixture.h"

using Oro::PlayInfo;

namespace {

class PlayInfoTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    Oro::Profile::Initialize();
    // A roll that always pays 10 gems and 2 keys, plus the food's extra gems.
    PlayInfo::level().reward.chanceGems = {100, 10, 10};
    PlayInfo::level().reward.chanceKeys = {100, 2, 2};
    PlayInfo::level().reward.foodGems = {100, 200, 300};
  }
};

// One finished level: the inputs written to PlayInfo, and the gems expected in the reward. The
// expected keys equal levelKeys, so the 2 keys of the roll must not show up in their place.
struct FinishCase {
  const char* name;
  int foodId;
  int grabFoods;
  int grabGems;
  int levelKeys;
  int gems;
};

class PlayInfoFinishTest : public PlayInfoTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(PlayInfoFinishTest, PaysTheRollTheFoodAndTheCollectedGemsWithTheLevelsKeys) {
  const FinishCase& row = GetParam();
  PlayInfo::foodId() = row.foodId;
  PlayInfo::result().grabFoods = row.grabFoods;
  PlayInfo::result().grabGems = row.grabGems;
  PlayInfo::level().keys = row.levelKeys;
  PlayInfo::Finished();
  EXPECT_EQ(PlayInfo::result().reward.gems, row.gems);
  EXPECT_EQ(PlayInfo::result().reward.keys, row.levelKeys);
}

// The third food pays 10 rolled + 300 for the food + 7 collected = 317. Food 5 takes the first
// entry again, as (5 - 1) % 4 is 0, for 10 + 100 = 110. An escaped food loses even the collected
// gems but keeps the level's key. The names become test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayInfoFinishTest,
    ::testing::Values(FinishCase{"BonusLevelAddsCollectedGems", 0, 0, 7, 1, 17},
                      FinishCase{"FoodEscapedPaysNoGems", 2, 0, 7, 1, 0},
                      FinishCase{"FirstFoodOfAGroup", 1, 1, 7, 0, 117},
                      FinishCase{"ThirdFoodOfAGroup", 3, 1, 7, 0, 317},
                      FinishCase{"FifthFoodStartsTheNextGroup", 5, 1, 0, 2, 110}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayInfoTest, ResetRestoresEveryField) {
  PlayInfo::stats().availableGems = 4;
  PlayInfo::level().name = "Level 3";
  PlayInfo::level().mode = Oro::Info::Level::Mode::Bonus;
  PlayInfo::level().segments = {1, 2};
  // The subscriptions stay in locals until the test ends, so the events can be empty below only
  // because Reset cleared them.
  const auto won = PlayInfo::onWin().Subscribe([](PlayInfo::Exit) {});
  const auto lost = PlayInfo::onLosed().Subscribe([](PlayInfo::Exit) {});
  const auto left = PlayInfo::onLeave().Subscribe([](PlayInfo::Answer) {});
  const auto losing = PlayInfo::onLosing().Subscribe([](PlayInfo::Answer) {});
  PlayInfo::heroId() = 3;
  PlayInfo::foodId() = 2;
  PlayInfo::result().combo = 5;
  PlayInfo::result().reward.gems = 9;

  PlayInfo::Reset();
  EXPECT_EQ(PlayInfo::stats().availableGems, 0);
  EXPECT_TRUE(PlayInfo::level().name.empty());
  EXPECT_EQ(PlayInfo::level().mode, Oro::Info::Level::Mode::Campaign);
  EXPECT_TRUE(PlayInfo::level().segments.empty());
  // The default speed is a factor of one on both axes, not zero.
  EXPECT_EQ(PlayInfo::level().foodSpeed, glm::vec2(1, 1));
  EXPECT_TRUE(PlayInfo::onWin().empty() && PlayInfo::onLosed().empty() &&
              PlayInfo::onLeave().empty() && PlayInfo::onLosing().empty());
  EXPECT_EQ(PlayInfo::heroId(), 0);
  EXPECT_EQ(PlayInfo::foodId(), 0);
  EXPECT_EQ(PlayInfo::result().combo, 0);
  EXPECT_FALSE(PlayInfo::result().reward.exist());
}

}  // namespace
