/*
 * Plays the nine-chest board through its whole course: opening chests with keys, taking or
 * declining the advert for more keys, and leaving. The fixture provides three keys, a recording
 * advert provider and settings that let adverts show, so each test begins with a board ready to
 * play. Payouts are not fixed here; the tests measure them as differences in the profile and
 * compare the popups and chest labels with that. Two further tests follow the opening animation on
 * a single chest.
 */
#include "screens/Popup_OpenChest.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "config/InfrastructureConfig.h"
#include "profile/Chests.h"
#include "profile/PlayerHeroes.h"
#include "screens/Popup_Rewards.h"
#include "screens/UiChestReward.h"
#include "services/AdProviderDouble.h"
#include "world/Factory.h"

namespace {

class Popup_OpenChestTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Oro::Rewards::Heroes::Install(std::make_shared<Oro::PlayerHeroes>());
    Infrastructure::Ad::Initialize(ads);
    auto& places = Infrastructure::Config::AdPlaces();
    places.interstitialMinLevel = places.rewardedMinLevel = 0;
    for (auto* place : places.Places()) place->active = {1};
    Infrastructure::Profile::SetLevel(5);
    // Three keys are one round: they open three chests before the board has to offer an advert.
    Oro::Profile::SetKeys(3);
  }
  // Opens the chests, each presenting what it paid in the reward popup, which the back key
  // closes; then waits for what they bring in (the advert offer) to settle.
  void OpenChests(int from, int count) {
    for (int chest = from; chest < from + count; ++chest) {
      // What a chest pays is not known beforehand, so it is measured: 10 gems before and 35 after
      // mean 25 were paid, and the popup must read \"+25\". A difference of 0 means that the gems
      // part must stay hidden.
      const int gemsBefore = Infrastructure::Profile::Gems();
      ASSERT_TRUE(Tap("#Panel/Board/Chest" + std::to_string(chest))) << chest;
      auto* rewards = dynamic_cast<Popup_Rewards*>(Brevon::GameManager::CurrentPopup());
      ASSERT_NE(rewards, nullptr) << chest;
      const int paid = Infrastructure::Profile::Gems() - gemsBefore;
      EXPECT_EQ(rewards->gemsContent->activeSelf(), paid > 0) << chest;
      if (paid > 0) {
        EXPECT_EQ(rewards->gemsLabel->text, "+" + std::to_string(paid)) << chest;
      }
      EXPECT_EQ(rewards->delay, UiChestItem::kRewardsDelay);
      Back();
      // The board must be on top again before the next tap, or the next chest would be covered.
      ASSERT_EQ(Brevon::GameManager::CurrentPopup(), screen) << chest;
    }
    Seconds(1.5);
  }
  // Looks at the whole chain of parents, so an element that is active itself but sits in a hidden
  // part is not shown. A missing element is not shown either.
  bool Shown(std::string_view path) { return Find(path) && Find(path)->activeInHierarchy(); }
  // Rewarded adverts land in the same list, so the kind is needed to tell them apart.
  int Interstitials() const {
    return static_cast<int>(
        std::count_if(ads->shows.begin(), ads->shows.end(),
                      [](const auto& show) { return show.kind == "interstitial"; }));
  }

  // Created with the fixture, before SetUp hands it to the advert service; sharing it lets tests
  // read the recorded shows and close them.
  std::shared_ptr<AdProviderDouble> ads = std::make_shared<AdProviderDouble>();
};

TEST_F(Popup_OpenChestTest, TheChestsFormAGridOnEveryOpening) {
  // The grid check taps all nine cells. With keys in hand those taps would open chests, and the
  // reward popups would cover the remaining cells.
  Oro::Profile::SetKeys(0);
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    Open<Popup_OpenChest>();
    Seconds(1.5);
    ExpectGrid("#Panel/Board/Chest", "#Panel/Board/Chest");
    EXPECT_EQ(Oro::Chests::TotalOpened(), 0) << "no key, no chest opened";
    Back();
    Seconds(2);
  }
}

TEST_F(Popup_OpenChestTest, ThreeKeysOpenThreeChestsAndTheBoardKeepsThePlayerMeanwhile) {
  auto* board = Open<Popup_OpenChest>();
  Seconds(1.5);
  EXPECT_FALSE(Shown("#Panel/Ad"));
  Back();
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), board) << "not left with keys in hand";
  OpenChests(0, 3);
  EXPECT_EQ(Oro::Profile::Keys(), 0);
  EXPECT_EQ(board->openedCount, 3);
  EXPECT_FALSE(Find("#Panel/Board/Chest0")->GetComponent<engine::Button>()->interactable);
  // Out of keys with six chests still closed, the player gets the advert offer with its own No
  // button, and the plain Back button stays hidden.
  EXPECT_TRUE(Shown("#Panel/Ad"));
  EXPECT_TRUE(Shown("#Panel/Ad/No"));
  EXPECT_FALSE(Shown("#Panel/Back"));
  ASSERT_TRUE(Tap("#Panel/Ad/No"));
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
  EXPECT_EQ(Interstitials(), 1) << "leaving after 3 chests";
}

TEST_F(Popup_OpenChestTest, TheAdvertGivesThreeKeysAndNineChestsEndTheBoard) {
  Open<Popup_OpenChest>();
  Seconds(1.5);
  OpenChests(0, 3);
  for (int advert = 0; advert < 2; ++advert) {
    ASSERT_TRUE(Tap("#Panel/Ad"));
    ASSERT_FALSE(ads->shows.empty());
    // Closes the latest advert as watched, which pays three keys and withdraws the offer until
    // they are used up.
    ads->shows.back().close(true);
    Step();
    EXPECT_EQ(Oro::Profile::Keys(), 3);
    EXPECT_FALSE(Shown("#Panel/Ad"));
    // The first advert leads to chests 3 to 5 and the second to chests 6 to 8, which with the
    // first three makes nine.
    OpenChests(3 + advert * 3, 3);
  }
  EXPECT_FALSE(Shown("#Panel/Ad")) << "nothing left to open";
  EXPECT_TRUE(Shown("#Panel/Back"));
  ASSERT_TRUE(Tap("#Panel/Back"));
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
  // The two rewarded adverts are in the list, but leaving a finished board must not add an
  // interstitial, unlike leaving after three chests.
  EXPECT_EQ(Interstitials(), 0) << "no lose-it advert after a full board";
}

TEST_F(Popup_OpenChestTest, ADeclinedAdvertGivesNoKeys) {
  Open<Popup_OpenChest>();
  Seconds(1.5);
  OpenChests(0, 3);
  ASSERT_TRUE(Tap("#Panel/Ad"));
  // False reports the advert as not watched: no keys are paid, and the offer must stay usable for
  // another try.
  ads->shows.back().close(false);
  Step();
  EXPECT_EQ(Oro::Profile::Keys(), 0);
  EXPECT_TRUE(Shown("#Panel/Ad"));
  EXPECT_TRUE(Find("#Panel/Ad")->GetComponent<engine::Button>()->interactable);
}

// The opening plays on the tapped chest: the lock drops, the lid flies up and falls open behind,
// and what the chest paid rises out of it and settles on it.
TEST_F(Popup_OpenChestTest, AnOpenedChestLiftsItsLidAndShowsWhatItPaid) {
  Open<Popup_OpenChest>();
  Seconds(1.5);
  const auto height = [this](const std::string& part) {
    return Find("#Panel/Board/Chest4/" + part)->transform()->localPosition().y;
  };
  // The resting height has to be taken before the tap starts the animation.
  const float closedLid = height("Lid");
  EXPECT_FALSE(Find("#Panel/Board/Chest4/Reward")->activeSelf());
  const int gemsBefore = Infrastructure::Profile::Gems();
  ASSERT_TRUE(Tap("#Panel/Board/Chest4"));
  const int paid = Infrastructure::Profile::Gems() - gemsBefore;
  Seconds(0.3);
  EXPECT_GT(height("Lid"), closedLid + 30) << "the lid flies up";
  EXPECT_FALSE(Find("#Panel/Board/Chest4/Lock")->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(Find("#Panel/Board/Chest4/Reward")->activeSelf());
  // Sampled about half a second after the tap, near the top of the rise; 0.6 seconds later the
  // reward must lie lower, having settled.
  const float risen = height("Reward");
  EXPECT_GT(risen, 60) << "the reward rises out of the chest";
  Seconds(0.6);
  EXPECT_TRUE(Find("#Panel/Board/Chest4/Reward")->activeSelf()) << "it stays on the chest";
  EXPECT_LT(height("Reward"), risen);
  EXPECT_LT(Find("#Panel/Board/Chest4/Lid")->transform()->localScale().y, 0.5f)
      << "the chest stays open, its lid fallen back";
  const std::string amount =
      Find("#Panel/Board/Chest4/Reward/Amount/Text")->GetComponent<engine::Text>()->text;
  // A chest that paid no gems shows the fixed empty text instead of an amount.
  EXPECT_EQ(amount, paid > 0 ? "+" + std::to_string(paid) : UiChestReward::kEmpty);
  EXPECT_FALSE(Find("#Panel/Board/Chest3/Reward")->activeSelf()) << "only the tapped one opens";
}

// The second chest ever gives a hero: its face, on a backdrop of its own, rises out.
TEST_F(Popup_OpenChestTest, AHeroRisesOutOfTheChestThatGaveIt) {
  Open<Popup_OpenChest>();
  Seconds(1.5);
  // Uses up the first chest and closes its popup, so that the tap on Chest1 opens the second one.
  OpenChests(0, 1);
  const int played = Oro::Profile::Hero();
  ASSERT_TRUE(Tap("#Panel/Board/Chest1"));
  // The played hero changes along with the gift, so comparing it before and after reveals which
  // hero came out.
  const int hero = Oro::Profile::Hero();
  ASSERT_NE(hero, played) << "the chest gave a hero";
  Seconds(1);
  const auto* reward = Find("#Panel/Board/Chest1")->GetComponent<UiChestReward>();
  EXPECT_EQ(reward->icon->sprite, Oro::Factory::Heros::GetVisual(hero)->sprite);
  EXPECT_TRUE(reward->heroBack->activeSelf());
  EXPECT_FALSE(Find("#Panel/Board/Chest0")->GetComponent<UiChestReward>()->heroBack->activeSelf());
}

}  // namespace
