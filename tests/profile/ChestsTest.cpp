/*
 * Opens board chests and pays single chests against a fresh profile, then reads keys, gems, heroes
 * and the saved file. The count of chests opened so far lives in PlayerPrefs, and tests write it
 * directly to reach the second chest without opening a first. Hero 0 is owned from the start, and
 * a result with hero 0 means that the chest gave none.
 */
#include "profile/Chests.h"

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "config/OroConfig.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveWriter.h"
#include "profile/HeroShop.h"
#include "profile/PlayerHeroes.h"
#include "world/Factory.h"

namespace {

using Oro::Chests;

class ChestsTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    Oro::Profile::Initialize();
    Oro::Rewards::Heroes::Install(std::make_shared<Oro::PlayerHeroes>());
    Oro::Profile::AddHero(0);
  }
};

TEST_F(ChestsTest, EachBoardChestTakesOneKey) {
  Oro::Profile::SetKeys(3);
  for (int key = 2; key >= 0; --key) {
    ASSERT_TRUE(Chests::OpenBoardChest());
    EXPECT_EQ(Oro::Profile::Keys(), key);
  }
  // A refused chest is not counted: the total below stays at the three that were paid for.
  EXPECT_FALSE(Chests::OpenBoardChest()) << "no key, no chest";
  EXPECT_EQ(Chests::TotalOpened(), 3);
  Chests::GrantAdvertKeys();
  EXPECT_EQ(Oro::Profile::Keys(), 3);
}

TEST_F(ChestsTest, TheSecondChestEverGivesAMissingChestHero) {
  // One chest counts as opened, so the next is the second.
  engine::PlayerPrefs::SetInt(Chests::kTotalOpenedKey, 1);
  Oro::Profile::SetKeys(1);
  const auto result = Chests::OpenBoardChest();
  ASSERT_TRUE(result);
  EXPECT_GE(result->hero, 9);
  EXPECT_TRUE(Oro::Profile::HasHero(result->hero));
  EXPECT_EQ(Oro::Profile::Hero(), result->hero) << "and plays it";
}

TEST_F(ChestsTest, TheSecondChestGivesNoHeroWhenEveryChestHeroIsOwned) {
  // With each hero of this shop list owned, none is left to give, yet the chest still opens.
  for (int id : Oro::HeroShop::Heroes(1)) Oro::Profile::AddHero(id);
  engine::PlayerPrefs::SetInt(Chests::kTotalOpenedKey, 1);
  Oro::Profile::SetKeys(1);
  const auto result = Chests::OpenBoardChest();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->hero, 0);
}

// The board's changed hero chance lives in this run's copy: a configuration saved afterwards
// keeps the shipped chest model.
TEST_F(ChestsTest, TheBoardsHeroChanceNeverReachesTheConfiguration) {
  const glm::ivec3 shipped = Oro::Config::Rewards().chests.chanceHero;
  engine::PlayerPrefs::SetInt(Chests::kTotalOpenedKey, 1);
  // Two keys pay for the second and the third chest; the later hero chance is read after both.
  Oro::Profile::SetKeys(2);
  Chests::OpenBoardChest();
  Chests::OpenBoardChest();
  EXPECT_EQ(Chests::BoardModel().chanceHero.x, Chests::kLaterHeroChance);
  EXPECT_EQ(Oro::Config::Rewards().chests.chanceHero, shipped);
}

TEST_F(ChestsTest, ASingleChestPaysItsModelAndSaves) {
  Oro::Model::Reward model;
  // With 40 as both of the last two numbers the payout is exactly 40, so no random seed is needed.
  model.chanceGems = {100, 40, 40};
  const auto result = Chests::PayChest(model, "chestPopUp");
  EXPECT_EQ(result.gems, 40);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 40);
  engine::SaveWriter::Flush();
  EXPECT_TRUE(std::filesystem::exists(StoredFile()));
}

}  // namespace
