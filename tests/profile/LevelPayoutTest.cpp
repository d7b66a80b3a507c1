/*
 * Checks what a finished level pays into the profile: keys, level, food, skill and gems. Each test
 * fills PlayInfo and the profile, calls LevelPayout and reads the profile back, in two tests after
 * a reload from the file to prove that the payout was saved. PlayInfo and the configuration are
 * shared state, so SetUp gives the values used here a known start.
 */
#include "profile/LevelPayout.h"

#include <gtest/gtest.h>

#include <climits>

#include "config/OroConfig.h"
#include "flow/PlayInfo.h"
#include "profile/OroProfile.h"
#include "profile/ProfileFixture.h"

namespace {

using Oro::PlayInfo;

class LevelPayoutTest : public ProfileFixture {
 protected:
  // The level-end rewards and the level's own reward are emptied, so gems come only from those
  // grabbed. The factors 20 and 60 are the numbers behind the expected skills.
  void SetUp() override {
    ProfileFixture::SetUp();
    Oro::Profile::Initialize();
    Oro::Config::Gameplay().grabFoodSkillFactor = 20;
    Oro::Config::Gameplay().loseFoodSkillFactor = 60;
    Oro::Config::Rewards().levelEnds = {};
    Infrastructure::Profile::SetLevel(4);
    PlayInfo::level().reward = {};
    PlayInfo::level().keys = 2;
    PlayInfo::foodId() = 5;
  }

  // The profile as a fresh process reads it from its file.
  void Reload() {
    Relaunch(false);
    Launch();
    StepUntilLogged("Loaded player profile", 5);
  }
};

TEST_F(LevelPayoutTest, AWinPaysKeysLevelFoodSkillAndGemsAndSavesThemAtOnce) {
  Oro::Profile::SetKeys(2);
  Oro::Profile::SetFoods(5);
  PlayInfo::result().grabFoods = 1;
  PlayInfo::result().grabGems = 12;
  Oro::LevelPayout::PayWin();
  EXPECT_EQ(PlayInfo::result().reward.gems, 12);
  Reload();
  // The 2 keys held and the 2 of the level would make 4.
  EXPECT_EQ(Oro::Profile::Keys(), 3) << "keys stop at 3";
  EXPECT_EQ(Infrastructure::Profile::Level(), 5);
  EXPECT_EQ(Oro::Profile::Foods(), 6);
  EXPECT_EQ(Oro::Profile::Skill(), 20);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 12) << "a kill on the win screen loses nothing";
}

// A level set or saved at the top, or a reward of keys past any count, stays in range.
TEST_F(LevelPayoutTest, TheLevelStopsAtTheHighestAndTheKeysAtThree) {
  struct Case {
    int level;
    int expected;
  };
  // Adding this to the 2 keys held would overflow an int, so the limit has to hold without forming
  // that sum.
  PlayInfo::level().keys = INT_MAX;
  for (const Case& c : {Case{9998, 9999}, Case{9999, 9999}, Case{INT_MAX, 9999}, Case{-5, 1}}) {
    Infrastructure::Profile::SetLevel(c.level);
    Oro::Profile::SetKeys(2);
    Oro::LevelPayout::PayWin();
    EXPECT_EQ(Infrastructure::Profile::Level(), c.expected) << c.level;
    EXPECT_EQ(Oro::Profile::Keys(), 3) << c.level;
  }
}

TEST_F(LevelPayoutTest, SkillMovesByTheRightFactor) {
  struct Case {
    int skill;
    int grabFoods;
    int expected;
  };
  // With food grabbed, skill 0 gains 20 but -3 gains 60 and becomes 57. Without food 60 is taken
  // off: 10 becomes -50 and -3 becomes -63.
  for (const Case& c : {Case{0, 1, 20}, Case{-3, 1, 57}, Case{10, 0, -50}, Case{-3, 0, -63}}) {
    Oro::Profile::SetSkill(c.skill);
    PlayInfo::result().grabFoods = c.grabFoods;
    Oro::LevelPayout::PayWin();
    EXPECT_EQ(Oro::Profile::Skill(), c.expected) << c.skill << " with " << c.grabFoods << " food";
  }
}

TEST_F(LevelPayoutTest, AClaimPaysOnlyTheExtraOfTheMultiplier) {
  PlayInfo::result().grabFoods = 1;
  PlayInfo::result().grabGems = 30;
  Oro::LevelPayout::PayWin();
  // PayWin has already paid 30, so the claim adds 60. It returns the full 90, not the part added.
  EXPECT_EQ(Oro::LevelPayout::PayClaim(3), 90);
  Reload();
  EXPECT_EQ(Infrastructure::Profile::Gems(), 90);
}

TEST_F(LevelPayoutTest, TheGemRushLevelMovesTheFoodCountOnWhenItStarts) {
  // Counts on a multiple of four, 0 included, move on by one; 5 stays.
  for (const auto& [food, after] : {std::pair{4, 5}, {8, 9}, {5, 5}, {0, 1}}) {
    Oro::Profile::SetFoods(food);
    Oro::LevelPayout::StartRun();
    EXPECT_EQ(Oro::Profile::Foods(), after) << food;
  }
}

}  // namespace
