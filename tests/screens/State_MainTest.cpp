#include "screens/State_Main.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "flow/PlayInfo.h"
#include "profile/Profile.h"
#include "ui/UiShowHide.h"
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

TEST_F(State_MainTest, ThePlayControlTakesTheTap) {
  Open<State_Main>();
  Seconds(1.5);
  EXPECT_TRUE(Tap("#TapToPlay"));
  EXPECT_TRUE(Logged("[State_Main] Play"));
  EXPECT_FALSE(Tap("#Title")) << "the title takes no touches";
}

TEST_F(State_MainTest, BackOnTheHomeScreenIsReportedAndKeepsIt) {
  State_Main* home = Open<State_Main>();
  int backs = 0;
  Brevon::GameManager::OnBackButton().Add([&](Brevon::GameState* state) { backs += state == home; });
  Back();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(Brevon::GameManager::CurrentState(), home);
}

}  // namespace
