/*
 * Runs the home screen from its opening to the start of a level, the popups it leads to and the
 * question asked before quitting. Each test opens State_Main, waits 1.5 seconds and then acts by
 * tap, back key or direct call. Results are read from GameManager's current state, popup and type
 * stack, and from PlayInfo, which holds the level being prepared.
 */
#include "screens/State_Main.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "flow/PlayInfo.h"
#include "profile/Profile.h"
#include "screens/InstagramReward.h"
#include "screens/Popup_Confirm.h"
#include "screens/Popup_Heros.h"
#include "screens/Popup_Settings.h"
#include "screens/UiDailyReward.h"
#include "ui/UiShowHide.h"
#include "world/PlayGround.h"

namespace {

using State_MainTest = ScreenTest;

TEST_F(State_MainTest, OpensOnThePlayersNextLevelBuiltBehindTheMenu) {
  // The level has to be set before Open, because opening the state is what prepares and builds it.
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
  // The first popup is closed and given a second to leave, since a control that is still covered
  // would make the next Tap return false.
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
  // The second call comes while the home screen is already closing. One playing state above the
  // home screen gives a stack of two, and a single win listener shows that the level was set up
  // once.
  home->StartGame();
  home->StartGame();
  EXPECT_EQ(Brevon::GameManager::typeStack().size(), 2u);
  EXPECT_EQ(Oro::PlayInfo::onWin().size(), 1u);
}

TEST_F(State_MainTest, BackAsksWhetherToQuitAndNoKeepsEverything) {
  State_Main* home = Open<State_Main>();
  Seconds(1.5);
  Back();
  auto* confirm = dynamic_cast<Brevon::Popup_Confirm*>(Brevon::GameManager::CurrentPopup());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->descLabel->text, "Quit the game?");
  Seconds(1.5);
  // Tap looks up its path below `screen`, so the popup has to take that place before its Cancel
  // button can be found.
  screen = confirm;
  EXPECT_TRUE(Tap("#Panel/Cancel"));
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
  EXPECT_EQ(Brevon::GameManager::CurrentState(), home);
  EXPECT_FALSE(app->quitRequested());
}

}  // namespace
