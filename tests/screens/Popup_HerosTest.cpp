/*
 * Exercises the hero collection popup: its pages of nine slots, buying a hero with gems, choosing
 * which owned hero is played, and earning gems from an advert. Every test starts with hero 0
 * owned, then sets up gems, further heroes or the advert configuration before opening the popup.
 * Results are checked twice where it matters, in the controls on screen and in the stored profile,
 * since the two must agree after each tap.
 */
#include "screens/Popup_Heros.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "config/InfrastructureConfig.h"
#include "profile/HeroShop.h"
#include "screens/Popup_Rewards.h"
#include "services/AdProviderDouble.h"
#include "world/Factory.h"

namespace {

class Popup_HerosTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Must follow the base set-up, which initializes the game profile that the hero is added to.
    Oro::Profile::AddHero(0);
  }
  engine::Button* Control(std::string_view path) {
    return Find(path)->GetComponent<engine::Button>();
  }
  std::string TextOf(std::string_view path) {
    return Find(path)->GetComponent<engine::Text>()->text;
  }
};

TEST_F(Popup_HerosTest, TheSlotsFormAGridOnEveryOpeningAndPage) {
  Open<Popup_Heros>();
  Seconds(1.5);
  ExpectGrid("#Panel/Grid/Item", "#Panel/Grid/Slot");
  // Next and then Prev, so the grid is checked on the second page and again after returning to the
  // first.
  for (const char* page : {"#Panel/Next", "#Panel/Prev"}) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(Tap(page));
    ExpectGrid("#Panel/Grid/Item", "#Panel/Grid/Slot");
  }
  Back();
  Seconds(2);
  Open<Popup_Heros>();
  Seconds(1.5);
  ExpectGrid("#Panel/Grid/Item", "#Panel/Grid/Slot");
}

TEST_F(Popup_HerosTest, ShowsNineSlotsOfTheStoredSetWithItsPrice) {
  Open<Popup_Heros>();
  // On the first page slot numbers equal hero ids, 0 to 8. Other tests rely on this when they
  // build a slot's path from a hero id.
  for (int slot = 0; slot < 9; ++slot) {
    const auto* item = Find("#Panel/Grid/Slot" + std::to_string(slot))->GetComponent<UiHerosItem>();
    EXPECT_EQ(item->HeroId(), slot);
  }
  EXPECT_FALSE(Find("#Panel/Grid/Slot9"));
  EXPECT_EQ(TextOf("#Panel/Ribbon/Title"), "Sweet Squad");
  EXPECT_EQ(TextOf("#Panel/ByGems/Unlock/Price"), std::to_string(Oro::HeroShop::Price(0)));
  // The first page has nothing before it, so Prev is disabled.
  EXPECT_FALSE(Control("#Panel/Prev")->interactable);
  EXPECT_FALSE(Control("#Panel/ByGems/Unlock")->interactable) << "no gems";
  EXPECT_TRUE(Find("#Panel/Grid/Slot0/Hero")->activeSelf());
  EXPECT_FALSE(Find("#Panel/Grid/Slot1/Hero")->activeSelf());
}

TEST_F(Popup_HerosTest, PagingShowsTheChestSetWithItsNote) {
  Open<Popup_Heros>();
  Seconds(1.5);
  ASSERT_TRUE(Tap("#Panel/Next"));
  EXPECT_EQ(Oro::HeroShop::ShownSet(), 1);
  EXPECT_TRUE(Find("#Panel/InChests")->activeSelf());
  EXPECT_FALSE(Find("#Panel/ByGems")->activeSelf());
  // Ids run on across pages: with nine slots to a page, slot 0 of page 1 holds hero 1 * 9 + 0 = 9.
  EXPECT_EQ(Find("#Panel/Grid/Slot0")->GetComponent<UiHerosItem>()->HeroId(), 9);
  EXPECT_FALSE(Control("#Panel/Next")->interactable);
}

TEST_F(Popup_HerosTest, BuyingWithExactlyThePriceGivesAndPlaysOneHero) {
  // Earning exactly the price tests the boundary: the purchase must go through and leave a balance
  // of 0.
  Infrastructure::Profile::EarnGems(Oro::HeroShop::Price(0), "test", "gems");
  Open<Popup_Heros>();
  Seconds(1.5);
  ASSERT_TRUE(Tap("#Panel/ByGems/Unlock"));
  EXPECT_EQ(Infrastructure::Profile::Gems(), 0);
  // The bought hero is read back from the profile instead of being assumed. An id above 0 shows
  // that the purchase gave a new hero, not the one owned from the start, and that it is now the
  // one played.
  const int bought = Oro::Profile::Hero();
  EXPECT_GT(bought, 0);
  EXPECT_TRUE(Find("#Panel/Grid/Slot" + std::to_string(bought) + "/Hero")->activeSelf());
  EXPECT_FALSE(Control("#Panel/ByGems/Unlock")->interactable);
  auto* rewards = dynamic_cast<Popup_Rewards*>(Brevon::GameManager::CurrentPopup());
  ASSERT_NE(rewards, nullptr) << "the new hero is presented";
  EXPECT_TRUE(rewards->heroContent->activeSelf());
  EXPECT_FALSE(rewards->gemsContent->activeSelf());
  EXPECT_EQ(rewards->heroImage->sprite, Oro::Factory::Heros::GetVisual(bought)->sprite);
  Back();
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), screen);
  // With the gems spent, another tap on Unlock must change nothing: the profile still holds two
  // heroes, the first and the bought one.
  Tap("#Panel/ByGems/Unlock");
  EXPECT_EQ(Infrastructure::Profile::GetData<Oro::ProfileModel>()->heros.size(), 2u);
}

TEST_F(Popup_HerosTest, TappingAnOwnedSlotPlaysItsHeroAndALockedOneChangesNothing) {
  // Owning hero 2 does not make it the played one, so hero 0 is still played after the tap on
  // locked slot 1, and only the tap on slot 2 switches.
  Oro::Profile::AddHero(2);
  Open<Popup_Heros>();
  Seconds(1.5);
  Tap("#Panel/Grid/Slot1");
  EXPECT_EQ(Oro::Profile::Hero(), 0);
  Tap("#Panel/Grid/Slot2");
  EXPECT_EQ(Oro::Profile::Hero(), 2);
  EXPECT_EQ(Oro::PlayInfo::heroId(), 2);
  const auto* selected = Find("#Panel/Grid/Slot2")->GetComponent<engine::Image>();
  const auto* previous = Find("#Panel/Grid/Slot0")->GetComponent<engine::Image>();
  EXPECT_EQ(selected->color, UiHerosItem::kSelectedColor);
  EXPECT_NE(previous->color, UiHerosItem::kSelectedColor);
}

TEST_F(Popup_HerosTest, TheChosenHeroIsStillPlayedAfterTheGameWasKilled) {
  Oro::Profile::AddHero(2);
  // Saves the ownership of hero 2 before the popup opens, so what remains to be tested is whether
  // the later choice is stored by the tap itself.
  Oro::Profile::Save();
  Open<Popup_Heros>();
  Seconds(1.5);
  ASSERT_TRUE(Tap("#Panel/Grid/Slot2"));
  Relaunch(false);
  Launch();
  // The hero is read only once the log reports the profile as loaded; earlier, the answer would
  // not come from storage.
  StepUntilLogged("Loaded player profile", 5);
  EXPECT_EQ(Oro::Profile::Hero(), 2);
}

TEST_F(Popup_HerosTest, TheAdvertButtonShowsOnlyWithAReward) {
  Infrastructure::Config::AdPlaces().rewardClaim.reward = 0;
  Open<Popup_Heros>();
  EXPECT_FALSE(Find("#Panel/ByGems/Ad")->activeSelf());
  Back();
  Seconds(2);
  // Changed between two openings, so the popup must read the configured reward when it opens.
  Infrastructure::Config::AdPlaces().rewardClaim.reward = 25;
  Open<Popup_Heros>();
  EXPECT_TRUE(Find("#Panel/ByGems/Ad")->activeSelf());
  EXPECT_EQ(TextOf("#Panel/ByGems/Ad/Reward"), "+25");
}

TEST_F(Popup_HerosTest, AWatchedAdvertPaysItsGemsAndMayUnlockTheBuyButton) {
  auto ads = std::make_shared<AdProviderDouble>();
  Infrastructure::Ad::Initialize(ads);
  Infrastructure::Profile::SetLevel(5);
  auto& place = Infrastructure::Config::AdPlaces().rewardClaim;
  // A reward equal to the price makes one watched advert just enough to enable Unlock.
  place.reward = Oro::HeroShop::Price(0);
  place.active = {1};
  Open<Popup_Heros>();
  Seconds(1.5);
  ASSERT_TRUE(Tap("#Panel/ByGems/Ad"));
  ASSERT_EQ(ads->shows.size(), 1u);
  EXPECT_FALSE(Control("#Panel/ByGems/Ad")->interactable) << "while the advert is up";
  // True reports the advert as watched to the end, which earns the gems. The button was disabled
  // while the advert was up and must come back afterwards.
  ads->shows[0].close(true);
  Step();
  EXPECT_EQ(Infrastructure::Profile::Gems(), place.reward);
  EXPECT_TRUE(Control("#Panel/ByGems/Ad")->interactable);
  EXPECT_TRUE(Control("#Panel/ByGems/Unlock")->interactable);
}

}  // namespace
