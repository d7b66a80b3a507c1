/*
 * Checks how NextLevel::Prepare fills PlayInfo for the coming run. It combines the profile's
 * level, food count, skill and hero with the gameplay and reward configuration and the segments
 * from the level factory. A full food count switches to the bonus level. SetUp fixes the
 * configuration values, so the expected speeds can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "config/OroConfig.h"
#include "flow/PlayInfo.h"
#include "profile/NextLevel.h"
#include "profile/OroProfile.h"
#include "profile/Profile.h"
#include "profile/ProfileFixture.h"
#include "world/Factory.h"

namespace {

using Oro::PlayInfo;

class NextLevelTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    Oro::Profile::Initialize();
    Oro::Config::Gameplay().foodSpeed = {10, 5};
    Oro::Config::Gameplay().comboCount = 4;
    Oro::Config::Rewards().levelEnds.chanceKeys = {100, 2, 2};
    Oro::Profile::SetHero(7);
  }
};

TEST_F(NextLevelTest, NormalLevelTakesItsSegmentsRewardAndFoodSpeedFromTheProfile) {
  Oro::Profile::SetFoods(5);
  Oro::Profile::SetSkill(500);
  Infrastructure::Profile::SetLevel(6);
  // Left over from an earlier run; Prepare has to clear it, or its gems would count again.
  PlayInfo::result().grabGems = 3;
  Oro::NextLevel::Prepare();

  const auto& level = PlayInfo::level();
  EXPECT_EQ(level.number, 6);
  EXPECT_EQ(level.name, "Level 6");
  EXPECT_EQ(level.theme, 1);
  EXPECT_EQ(level.segments, Oro::Factory::Levels::Get(6)->segments);
  EXPECT_EQ(level.keys, 2);
  EXPECT_EQ(level.comboCount, 4);
  EXPECT_EQ(level.reward.chanceKeys, glm::ivec3(100, 2, 2));
  // Skill 500 scales the speed by 1.5, so 10 becomes 15.
  EXPECT_FLOAT_EQ(level.foodSpeed.x, 15);
  EXPECT_FLOAT_EQ(level.foodSpeed.y, 1);
  EXPECT_EQ(PlayInfo::heroId(), 7);
  EXPECT_EQ(PlayInfo::foodId(), 5);
  EXPECT_EQ(PlayInfo::result().grabGems, 0);
}

TEST_F(NextLevelTest, FirstLevelIsSlowerAndPaysOneKey) {
  Oro::Profile::SetFoods(1);
  Oro::Profile::SetSkill(-900);
  Oro::NextLevel::Prepare(1);

  EXPECT_EQ(PlayInfo::level().keys, 1);
  // 10 * 0.1 * 0.8 and 1 * 0.8 both rise to the floor of 1.
  EXPECT_EQ(PlayInfo::level().foodSpeed, glm::vec2(1, 1));
  Oro::Profile::SetSkill(0);
  Oro::NextLevel::Prepare(1);
  // At skill 0 the first level's factor of 0.8 alone applies: 10 * 0.8 = 8.
  EXPECT_FLOAT_EQ(PlayInfo::level().foodSpeed.x, 8);
  EXPECT_FLOAT_EQ(PlayInfo::level().foodSpeed.y, 1);
}

TEST_F(NextLevelTest, FullFoodCountMakesTheGemRushBonusLevel) {
  // 8 is a multiple of four and so counts as full. The segments still come from level 9, while
  // name, theme, keys, combo count and speed are the bonus level's own.
  Oro::Profile::SetFoods(8);
  Oro::NextLevel::Prepare(9);

  const auto& level = PlayInfo::level();
  EXPECT_EQ(level.name, "GEM RUSH");
  EXPECT_EQ(level.theme, 0);
  EXPECT_EQ(level.comboCount, 0);
  EXPECT_EQ(level.keys, 0);
  EXPECT_EQ(level.foodSpeed, glm::vec2(1, 1));
  EXPECT_EQ(level.segments, Oro::Factory::Levels::Get(9)->segments);
  EXPECT_EQ(PlayInfo::foodId(), 0);
  EXPECT_EQ(PlayInfo::heroId(), 7);
}

}  // namespace
