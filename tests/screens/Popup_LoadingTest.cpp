/*
 * Checks how long the loading cover stays, who may remove it and how it goes. Shows and hides are
 * counted, so the cover leaves only when the count returns to zero, and a forced update holds it
 * even then. The timing tests read the game clock from the start of the app, so they depend on a
 * fresh clock.
 */
#include "screens/Popup_Loading.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "config/InfrastructureConfig.h"
#include "engine/platform/IntentsDouble.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/Loader.h"
#include "screens/Loading.h"
#include "screens/State_Main.h"

namespace {

using Mode = Infrastructure::Model::Update::Mode;

class Popup_LoadingTest : public ScreenTest {
 protected:
  // Starts the cover as at scene load, raises loading's completion at `completed` seconds and
  // answers when the cover left the stack.
  double HiddenAt(double completed) {
    Loading::Initialize();
    while (engine::Time::time() < completed) Step();
    Infrastructure::Loader::OnLoadCompleted().Invoke();
    while (Loading::instance() && engine::Time::time() < 10) Step();
    // The wait ends at 10 seconds at the latest, so a cover that stays up gives a wrong time
    // instead of a hanging test.
    return engine::Time::time();
  }
};

TEST_F(Popup_LoadingTest, TheCoverStaysThreeSecondsAndATenthAfterLoading) {
  // The cover goes at the later of 3 seconds and 0.1 seconds after completion: completion at 1.2
  // gives max(3.0, 1.3) = 3.0, and at 5.0 gives max(3.0, 5.1) = 5.1.
  const std::pair<double, double> cases[] = {{1.2, 3.0}, {5.0, 5.1}};
  for (const auto& [completed, hidden] : cases) {
    // Both times are absolute, so each case needs the clock back at its start; the restart also
    // calls for a new profile and canvas.
    RestartApp();
    StartGame();
    EXPECT_NEAR(HiddenAt(completed), hidden, 0.05) << completed;
    EXPECT_EQ(Loading::count(), 0);
  }
}

TEST_F(Popup_LoadingTest, EveryShowNeedsItsHide) {
  // A surplus Hide must leave the count at 0; if it fell to -1, the next Show would only bring it
  // back to 0.
  Loading::Hide();
  EXPECT_EQ(Loading::count(), 0) << "nothing to hide";
  Popup_Loading::Show();
  Popup_Loading::Show();
  Step();
  Popup_Loading::Hide();
  EXPECT_NE(Loading::instance(), nullptr);
  Popup_Loading::Hide();
  EXPECT_EQ(Loading::instance(), nullptr);
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
}

TEST_F(Popup_LoadingTest, AForcedUpdateKeepsTheCoverAndItsButtonOpensTheStoreAndQuits) {
  auto intents = std::make_shared<IntentsDouble>();
  engine::Platform::SetIntents(intents);
  Infrastructure::Config::Update().mode = Mode::Force;
  Loading::Show();
  screen = Loading::instance();
  Seconds(1.5);
  // This Hide balances the Show above and would normally remove the cover; in forced mode both it
  // and the back key must fail.
  Loading::Hide();
  Back();
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), screen);
  EXPECT_TRUE(Find("#Update")->activeSelf());
  EXPECT_FALSE(Find("#Default")->activeSelf());
  ASSERT_TRUE(Tap("#Update/Panel/Update"));
  ASSERT_EQ(intents->urls.size(), 1u);
  EXPECT_NE(intents->urls[0].find("id=com.brevon.oro"), std::string::npos);
  EXPECT_TRUE(app->quitRequested());
  // The intents are installed through a static call, so they are removed again to keep them out of
  // later tests.
  engine::Platform::SetIntents(nullptr);
}

}  // namespace

// The cover hides the home screen opened under it until it goes, then fades out once; its
// logo lies where the home screen's does, so that the fade shows one logo.
TEST_F(Popup_LoadingTest, TheCoverIsOpaqueWhileItCoversThenFadesOutOnce) {
  Brevon::GameManager::OpenState<State_Main>(true);
  Popup_Loading::Show();
  auto* cover = Loading::instance();
  ASSERT_NE(cover, nullptr);
  const auto* group = cover->GetComponent<engine::CanvasGroup>();
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    ASSERT_EQ(group->alpha, 1.0f) << "frame " << frame;
  }
  screen = cover;
  const auto logo = RectOf("#Default/Title")->GetWorldCorners();
  // Paths resolve below the current screen, so it is switched to the home screen to find that
  // screen's own logo.
  screen = Brevon::GameManager::CurrentState();
  EXPECT_EQ(logo, RectOf("#Title")->GetWorldCorners());
  // Turns false once the cover is destroyed. The raw group pointer dangles from then on, which is
  // why the loop tests this again after Step and before reading alpha.
  const engine::Ref<engine::GameObject> covering(cover->gameObject());
  Popup_Loading::Hide();
  float last = 1;
  while (covering && engine::Time::time() < 10) {
    Step();
    if (!covering) break;
    EXPECT_LE(group->alpha, last);
    last = group->alpha;
  }
  EXPECT_FALSE(covering) << "gone once faded";
  EXPECT_LT(last, 0.05f);
}
