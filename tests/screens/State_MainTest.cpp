/*
 * Drives the home screen with taps, the back key and simulated time, then checks which state or
 * popup the game manager holds and what the gem counter reads. Profile values that the screen
 * picks up on arrival (level, gems, keys, joy) are set before State_Main opens. Each test then
 * lets 1.5 seconds pass, so that the elements have come in before it acts. Tap and Find look below
 * the fixture's current screen, so a test that goes on inside a popup has to point that field at
 * it first.
 */
#include "screens/State_Main.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "flow/PlayInfo.h"
#include "profile/HeroShop.h"
#include "profile/PlayerHeroes.h"
#include "profile/Profile.h"
#include "profile/ProfileCommands.h"
#include "screens/InstagramReward.h"
#include "screens/Popup_Confirm.h"
#include "screens/Popup_Heros.h"
#include "screens/Popup_Rateus.h"
#include "screens/Popup_Rewards.h"
#include "screens/Popup_Settings.h"
#include "screens/RateusPrompt.h"
#include "screens/UiDailyReward.h"
#include "services/Rateus.h"
#include "ui/UiShowHide.h"
#include "world/Factory.h"
#include "world/PlayGround.h"

namespace {

using State_MainTest = ScreenTest;

TEST_F(State_MainTest, OpensOnThePlayersNextLevelBuiltBehindTheMenu) {
  Infrastructure::Profile::SetLevel(3);
  Open<State_Main>();
  Seconds(1.5);
  EXPECT_EQ(Oro::PlayInfo::level().name, "Level 3");
  EXPECT_TRUE(PlayGround::hero());
  EXPECT_TRUE(Find("#TapToPlay")->GetComponent<Brevon::UiShowHide>()->Visible());
}

TEST_F(State_MainTest, ThePlayControlStartsTheLevel) {
  Open<State_Main>();
  Seconds(1.5);
  EXPECT_TRUE(Tap("#TapToPlay"));
  EXPECT_EQ(engine::TypeNameOf(*Brevon::GameManager::CurrentState()), "State_Playing");
  EXPECT_FALSE(Tap("#Title")) << "the title takes no touches";
}

TEST_F(State_MainTest, TheHomeScreenOpensTheMetaGameScreens) {
  Open<State_Main>();
  Seconds(1.5);
  EXPECT_TRUE(Tap("#Heroes"));
  Seconds(0.5);
  EXPECT_NE(dynamic_cast<Popup_Heros*>(Brevon::GameManager::CurrentPopup()), nullptr);
  // The heroes popup has to be gone before the settings control below it can be tapped, hence the
  // back key and a full second.
  Back();
  Seconds(1);
  EXPECT_TRUE(Tap("#TopBar/Settings"));
  Seconds(0.5);
  EXPECT_NE(dynamic_cast<Popup_Settings*>(Brevon::GameManager::CurrentPopup()), nullptr);
  EXPECT_NE(Find("#DailyReward")->GetComponent<UiDailyReward>(), nullptr);
  EXPECT_NE(Find("#InstagramReward")->GetComponent<InstagramReward>(), nullptr);
}

TEST_F(State_MainTest, AClosingHomeScreenStartsNoSecondLevel) {
  State_Main* home = Open<State_Main>();
  Seconds(1.5);
  // Both calls land in the same frame, before the first has had a step to take the screen away.
  // Two entries on the type stack are the home screen and one level; a second start would make it
  // three.
  home->StartGame();
  home->StartGame();
  EXPECT_EQ(Brevon::GameManager::typeStack().size(), 2u);
}

TEST_F(State_MainTest, BackAsksWhetherToQuitAndNoKeepsEverything) {
  State_Main* home = Open<State_Main>();
  Seconds(1.5);
  Back();
  auto* confirm = dynamic_cast<Brevon::Popup_Confirm*>(Brevon::GameManager::CurrentPopup());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->descLabel->text, "Quit the game?");
  Seconds(1.5);
  // Tap resolves its path from this field; left on the home screen, it would not find the popup's
  // Cancel.
  screen = confirm;
  EXPECT_TRUE(Tap("#Panel/Cancel"));
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
  EXPECT_EQ(Brevon::GameManager::CurrentState(), home);
  EXPECT_FALSE(app->quitRequested());
}

}  // namespace

class State_MainCountersTest : public ScreenTest {
 protected:
  std::string GemsShown() { return Find("#TopBar/Gems/Count")->GetComponent<engine::Text>()->text; }
};

// Spending and the console's adds reach the home screen's counter within a second, rolling.
TEST_F(State_MainCountersTest, TheGemCounterFollowsEveryChangeOfTheProfile) {
  Oro::Rewards::Heroes::Install(std::make_shared<Oro::PlayerHeroes>());
  // The price plus 40 makes the steps exact: buying leaves 40, and the later 1000 gives 1040.
  Infrastructure::Profile::EarnGems(Oro::HeroShop::Price(0) + 40, "test", "start");
  Open<State_Main>();
  Seconds(1.5);
  EXPECT_EQ(GemsShown(), std::to_string(Oro::HeroShop::Price(0) + 40));
  ASSERT_GT(Oro::HeroShop::BuyRandom(0), 0);
  // At 0.1 seconds the text has to lie strictly between the two amounts, which a counter that
  // jumps would fail. With the 0.9 seconds below, the roll gets one second in all.
  Seconds(0.1);
  const int midway = std::stoi(GemsShown());
  EXPECT_LT(midway, Oro::HeroShop::Price(0) + 40);
  EXPECT_GT(midway, 40) << "it rolls down";
  Seconds(0.9);
  EXPECT_EQ(GemsShown(), "40");
  Oro::ProfileCommands::AddGems(1000);
  Seconds(1);
  EXPECT_EQ(GemsShown(), "1040");
}

// A chest's gems are paid at once but reach the counter as the reward popup's flying gems.
TEST_F(State_MainCountersTest, PaidGemsWaitForTheirFlightFromTheRewardPopup) {
  Open<State_Main>();
  Seconds(1.5);
  Infrastructure::Profile::EarnGems(60, "test", "chest");
  // The popup is only told the amount; the payment is the EarnGems call above. The profile already
  // holds 60 here while the counter still reads 0.
  auto* rewards = Brevon::GameManager::OpenPopup<Popup_Rewards>()->Setup(60, 0, 0);
  Seconds(1.5);
  EXPECT_EQ(GemsShown(), "0") << "not before they fly";
  rewards->Back();
  int shown = 0;
  // Comparing each frame with the one before catches a brief dip that a check at the end would
  // miss.
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    const int now = std::stoi(GemsShown());
    EXPECT_GE(now, shown) << "the count only goes up, frame " << frame;
    shown = now;
  }
  EXPECT_EQ(shown, 60);
}

// The chest board and the rating prompt that a win brings open over the home screen, its
// counters shown.
TEST_F(State_MainTest, PopupsOnArrivalOpenOverTheShownHomeScreen) {
  Rateus::Prompt::Install(std::make_shared<RateusPrompt>());
  Rateus::SetJoy(Rateus::kPromptJoy);
  Oro::Profile::SetKeys(Oro::Profile::kMaxKeys);
  Open<State_Main>();
  Seconds(1.5);
  ASSERT_NE(Brevon::GameManager::CurrentPopup(), nullptr);
  // This stack counts open popups, so 2 means that neither arrival popup took the place of the
  // other.
  EXPECT_EQ(Brevon::GameManager::stateStack().size(), 2u) << "the rating prompt and the board";
  for (const char* shown : {"#TopBar/Gems", "#TopBar/Keys", "#Title", "#TapToPlay"}) {
    EXPECT_TRUE(Find(shown)->GetComponent<Brevon::UiShowHide>()->Visible()) << shown;
  }
}
