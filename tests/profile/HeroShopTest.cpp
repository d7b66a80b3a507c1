/*
 * Checks the hero shop's prices, the set it shows, random purchases and selection. The tests
 * prepare owned heroes and a gem balance in the profile, call HeroShop, and then compare the
 * profile with PlayInfo, because a purchase or a selection has to update both. Hero 0 is owned
 * from SetUp on and is the one played at the start.
 */
#include "profile/HeroShop.h"

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "engine/platform/PlayerPrefs.h"
#include "world/PlayGround.h"

namespace {

using Oro::HeroShop;

class HeroShopTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    Oro::Profile::Initialize();
    Oro::Profile::AddHero(0);
  }
  // Earns the difference to the wanted balance. EarnGems ignores amounts of zero or less, so this
  // can raise the balance but not lower it.
  static void Gems(int gems) {
    Infrastructure::Profile::EarnGems(gems - Infrastructure::Profile::Gems(), "test", "gems");
  }
};

// A set without its own price costs the last price rather than reading past the list.
TEST_F(HeroShopTest, ASetPastThePriceListCostsTheLastPrice) {
  Oro::Config::Shop().herosPrices = {300, 900};
  const std::pair<int, int> cases[] = {{0, 300}, {1, 900}, {2, 900}, {8, 900}};
  for (const auto& [set, price] : cases) EXPECT_EQ(HeroShop::Price(set), price) << set;
  // With no price at all there is no last one to fall back on, so Price logs an error and returns
  // 0.
  Oro::Config::Shop().herosPrices.clear();
  ExpectError("The shop has no hero prices");
  EXPECT_EQ(HeroShop::Price(0), 0);
}

TEST_F(HeroShopTest, TheStoredSetIsClampedToTheCatalogue) {
  engine::PlayerPrefs::SetInt(HeroShop::kSetIndexKey, 7);
  EXPECT_EQ(HeroShop::ShownSet(), HeroShop::SetCount() - 1);
  // The clamped index is also written back, so the stored 7 does not survive the call.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(HeroShop::kSetIndexKey), HeroShop::SetCount() - 1);
  const std::vector<int> second = HeroShop::Heroes(1);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.front(), 9);
  EXPECT_LE(second.size(), 9u);
}

TEST_F(HeroShopTest, BuyingSpendsThePriceOnceAndPlaysTheNewHero) {
  const int price = HeroShop::Price(0);
  Gems(price);
  ASSERT_TRUE(HeroShop::CanBuy(0));
  const int bought = HeroShop::BuyRandom(0);
  // BuyRandom returns 0 for no purchase. Hero 0 is owned already, so a real purchase from set 0
  // lies between 1 and 8.
  ASSERT_GT(bought, 0);
  EXPECT_LT(bought, 9);
  EXPECT_TRUE(Oro::Profile::HasHero(bought));
  EXPECT_EQ(Oro::Profile::Hero(), bought);
  EXPECT_EQ(Oro::PlayInfo::heroId(), bought);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 0);
  EXPECT_FALSE(HeroShop::CanBuy(0));
  EXPECT_EQ(HeroShop::BuyRandom(0), 0) << "no gems left";
  EXPECT_EQ(Infrastructure::Profile::Gems(), 0);
}

TEST_F(HeroShopTest, ACompleteSetSellsNothingWhateverTheGems) {
  for (int id : HeroShop::Heroes(0)) Oro::Profile::AddHero(id);
  // More than enough gems, so the refusal can come only from the set being complete.
  Gems(100000);
  EXPECT_FALSE(HeroShop::CanBuy(0));
  EXPECT_EQ(HeroShop::BuyRandom(0), 0);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 100000);
}

TEST_F(HeroShopTest, OnlyAnOwnedHeroThatIsNotPlayedCanBeSelected) {
  Oro::Profile::AddHero(4);
  EXPECT_FALSE(HeroShop::Select(5)) << "locked";
  EXPECT_FALSE(HeroShop::Select(0)) << "already played";
  EXPECT_TRUE(HeroShop::Select(4));
  EXPECT_EQ(Oro::Profile::Hero(), 4);
  EXPECT_EQ(Oro::PlayInfo::heroId(), 4);
  EXPECT_TRUE(PlayGround::hero()) << "the playground rebuilt the hero";
}

}  // namespace
