/*
 * Checks what the reward popup presents, when it appears and how its gems reach the home screen's
 * counter. Setup takes the gems, the hero and a delay in seconds, and returns the popup, so a test
 * can open and fill it in one expression.
 */
#include "screens/Popup_Rewards.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "profile/Profile.h"
#include "screens/State_Main.h"
#include "screens/UiGemsPresenter.h"
#include "ui/UiShowHide.h"
#include "world/Factory.h"

namespace {

using Popup_RewardsTest = ScreenTest;

TEST_F(Popup_RewardsTest, ShowsOnlyWhatThereIsToGive) {
  struct Case {
    int gems;
    int hero;
    bool empty, gemsShown, heroShown;
  };
  // Zero for both shows the empty note. Hero 9999 shows neither the note nor a hero: something was
  // asked for, but there is no such hero to present.
  for (const Case& c : {Case{0, 0, true, false, false}, Case{25, 0, false, true, false},
                        Case{0, 7, false, false, true}, Case{0, 9999, false, false, false}}) {
    auto* rewards = Brevon::GameManager::OpenPopup<Popup_Rewards>()->Setup(c.gems, c.hero, 0.5f);
    EXPECT_EQ(rewards->emptyContent->activeSelf(), c.empty) << c.gems << "/" << c.hero;
    EXPECT_EQ(rewards->gemsContent->activeSelf(), c.gemsShown);
    EXPECT_EQ(rewards->heroContent->activeSelf(), c.heroShown);
    if (c.gemsShown) {
      EXPECT_EQ(rewards->gemsLabel->text, "+25");
    }
    if (c.heroShown) {
      EXPECT_EQ(rewards->heroImage->sprite, Oro::Factory::Heros::GetVisual(7)->sprite);
    }
    // Clears the popup so the next case starts without it.
    Brevon::GameManager::ClosePopup(true);
  }
}

TEST_F(Popup_RewardsTest, ShowsAfterItsDelayAndClosesOnItsBackdrop) {
  screen = Brevon::GameManager::OpenPopup<Popup_Rewards>()->Setup(10, 0, 1);
  // With a delay of 1 second the panel is still hidden at 0.5 and visible by 2.0.
  Seconds(0.5);
  EXPECT_FALSE(Find("#Panel")->GetComponent<Brevon::UiShowHide>()->Visible());
  Seconds(1.5);
  EXPECT_TRUE(Find("#Panel")->GetComponent<Brevon::UiShowHide>()->Visible());
  EXPECT_TRUE(Tap("#Backdrop"));
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
}

TEST_F(Popup_RewardsTest, ClosingFliesTheGemsToTheHomeCounter) {
  Open<State_Main>();
  const auto* counter = Find("#TopBar/Gems")->GetComponent<UiGemsPresenter>();
  const std::string before = counter->text->text;
  // The profile has the gems before the popup opens, yet the counter must keep its old text until
  // closing sends them flying.
  Infrastructure::Profile::EarnGems(100, "test", "chest");
  Open<Popup_Rewards>()->Setup(100, 0, 0);
  Seconds(1.5);
  EXPECT_EQ(counter->text->text, before);
  EXPECT_TRUE(Tap("#Backdrop"));
  Seconds(4);
  EXPECT_EQ(counter->text->text, std::to_string(Infrastructure::Profile::Gems()));
}

}  // namespace
