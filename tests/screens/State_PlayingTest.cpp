/*
 * Plays levels with the home screen beneath and checks how pauses, revive offers and adverts stop
 * game time and how a run ends. Play sets the profile's level, lets State_Main build it,
 * subscribes to the win and loss events and opens State_Playing on top. Tests then move time with
 * Step, Seconds or Frames, and of these Frames also advances the scripted advert. The popups run
 * on while game time is at zero, so waiting for one does not move the hero. Tap follows the
 * fixture's screen field, which Play and TapOn both reassign.
 */
#include "screens/State_Playing.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ScreenTest.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "flow/PlayInfo.h"
#include "profile/OroProfile.h"
#include "screens/Popup_Lose.h"
#include "screens/Popup_Pause.h"
#include "screens/Popup_Prelose.h"
#include "screens/State_Main.h"
#include "screens/UiPlayModelView.h"
#include "services/Ad.h"
#include "services/OroAd.h"
#include "services/ScriptedAdProvider.h"
#include "world/Followed.h"
#include "world/PlayGround.h"

namespace {

using Outcome = Infrastructure::ScriptedAdProvider::Outcome;

// A level built as the home screen builds it, with the playing state opened over the home
// screen's type; adverts come from the scripted provider.
class State_PlayingTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The provider has to be in place before a level opens, so that the adverts requested during
    // play go to the scripted one.
    Infrastructure::Ad::Initialize(ads);
    Infrastructure::Profile::SetLevel(3);
  }

  // The home screen prepares and builds the player's level; the playing state opens over it.
  State_Playing* Play(int level) {
    // The level is written first because State_Main reads it from the profile as it opens, and the
    // Step gives it a frame to build the hero and the food before the playing state needs them.
    Infrastructure::Profile::SetLevel(level);
    Brevon::GameManager::OpenState<State_Main>(true);
    Step();
    // The listener counts the loss and then calls exit itself, so a declined offer leaves the
    // level without further input. The counters are not reset here: a test that calls Play twice
    // expects 2 after its second loss.
    lossHeard = Oro::PlayInfo::onLosed().Subscribe([this](const Oro::PlayInfo::Exit& exit) {
      ++losses;
      exit();
    });
    winHeard = Oro::PlayInfo::onWin().Subscribe([this](const Oro::PlayInfo::Exit&) { ++wins; });
    auto* playing = Brevon::GameManager::OpenState<State_Playing>(false);
    screen = playing;
    Step();
    return playing;
  }

  // Frames with the scripted adverts counting down between them.
  void Frames(int frames) {
    // The advert's countdown is in frames, one for each Tick. Callers pass kShowFrames + 2, which
    // lets the advert run out and leaves two frames for its answer to take effect.
    for (int i = 0; i < frames; ++i) {
      Step();
      ads->Tick();
    }
  }

  // Dereferences without a check, so it may be called only once Play has built a level.
  Hero& hero() { return *PlayGround::hero(); }

  template <class T>
  T* Top() {
    // The result is null both when no popup is open and when the top one is of another type. A
    // null therefore shows only that T is not on top.
    return dynamic_cast<T*>(Brevon::GameManager::CurrentPopup());
  }

  // The hero touches a dead zone.
  Popup_Prelose* Lose() {
    // The offer opens in response to the loss, so a frame has to pass before it can be looked up.
    // The result is null if no offer came up.
    hero().Losing();
    Step();
    return Top<Popup_Prelose>();
  }

  // Taps a control of a popup by its path below the popup, once the popup has shown.
  bool TapOn(Brevon::GameState* popup, std::string_view path) {
    // These 1.5 seconds also run off a revive offer's countdown, so kOfferSeconds has to stay
    // above them for the Revive tap to arrive in time.
    Seconds(1.5);
    screen = popup;
    return Tap(path);
  }

  std::shared_ptr<Infrastructure::ScriptedAdProvider> ads =
      std::make_shared<Infrastructure::ScriptedAdProvider>();
  int losses = 0;
  int wins = 0;
  engine::Subscription lossHeard;
  engine::Subscription winHeard;
};

TEST_F(State_PlayingTest, TheTutorialShowsOnTheFirstLevelOnly) {
  EXPECT_TRUE(Play(1)->tutorial->activeSelf());
  EXPECT_FALSE(Play(2)->tutorial->activeSelf());
}

TEST_F(State_PlayingTest, PauseFreezesTheRunAndResumesWhereItStood) {
  State_Playing* playing = Play(2);
  Seconds(1);
  EXPECT_EQ(hero().State(), Hero::StateMode::Moving);
  ASSERT_TRUE(Tap("#Pause"));
  auto* pause = Top<Popup_Pause>();
  ASSERT_NE(pause, nullptr);
  // Both positions are taken after the pause has opened. With the scale at 0 nothing may drift, so
  // they are compared for exact equality two seconds later.
  const glm::vec3 heroAt = hero().transform()->position();
  const glm::vec3 foodAt = PlayGround::followed()->transform()->position();
  Seconds(2);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(hero().transform()->position(), heroAt);
  EXPECT_EQ(PlayGround::followed()->transform()->position(), foodAt);
  EXPECT_TRUE(TapOn(pause, "#Panel/Resume"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(Top<Popup_Pause>(), nullptr);
  EXPECT_EQ(Brevon::GameManager::CurrentState(), playing);
  Seconds(0.5);
  EXPECT_GT(hero().transform()->position().z, heroAt.z);
}

TEST_F(State_PlayingTest, HomeFromPauseLeavesTheMainStateAloneAndPaysNothing) {
  Play(2);
  Seconds(1);
  // The back key toggles: the first press opens the pause, the second resumes, and the third opens
  // it again so that Home can be tapped.
  Back();
  auto* pause = Top<Popup_Pause>();
  ASSERT_NE(pause, nullptr);
  Back();
  EXPECT_EQ(Top<Popup_Pause>(), nullptr) << "the back key resumes";
  Back();
  ASSERT_TRUE(TapOn(Top<Popup_Pause>(), "#Panel/Home"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  ASSERT_EQ(Brevon::GameManager::typeStack().size(), 1u);
  EXPECT_EQ(Brevon::GameManager::typeStack().front().name, "State_Main");
  // Two more seconds give a late win or loss event time to show up in the counters.
  Seconds(2);
  EXPECT_EQ(losses + wins, 0);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 0);
}

TEST_F(State_PlayingTest, TheReviveOfferIsDeclinedByBackAndByItsTwoSeconds) {
  Play(2);
  Seconds(1);
  ASSERT_NE(Lose(), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(PlayGround::followed()->Disabled()) << "the food stops";
  Back();
  EXPECT_EQ(losses, 1);

  Play(2);
  Seconds(1);
  ASSERT_NE(Lose(), nullptr);
  // The offer counts down although game time is at 0, so it has to use unscaled time. The loss
  // must still be missing 0.2 seconds before the end and be there 0.1 seconds after it.
  Seconds(Popup_Prelose::kOfferSeconds - 0.2);
  EXPECT_EQ(losses, 1);
  Seconds(0.3);
  EXPECT_EQ(losses, 2);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(State_PlayingTest, ARevivedHeroRunsOnImmortalWithTheFoodMoving) {
  Play(2);
  Seconds(1);
  Popup_Prelose* offer = Lose();
  ASSERT_NE(offer, nullptr);
  // The hero is reported lost again while the first offer is still open.
  hero().Losing();
  Step();
  EXPECT_EQ(Brevon::GameManager::stateStack().size(), 1u) << "a second loss opens no second offer";
  ASSERT_TRUE(TapOn(offer, "#Offer/Revive"));
  Back();
  EXPECT_EQ(Top<Popup_Prelose>(), offer) << "the back key waits for the advert";
  Frames(Infrastructure::ScriptedAdProvider::kShowFrames + 2);
  EXPECT_TRUE(offer->Revived());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // Long enough for a countdown that was still running to end in a loss; the zero losses at the
  // end show that the revive stopped it.
  Seconds(3);
  EXPECT_EQ(Top<Popup_Prelose>(), offer) << "the ready content waits for the player";
  Back();
  EXPECT_EQ(Top<Popup_Prelose>(), nullptr) << "the back key continues the revived run";
  EXPECT_EQ(hero().State(), Hero::StateMode::Moving);
  EXPECT_TRUE(hero().IsImortal());
  EXPECT_FALSE(PlayGround::followed()->Disabled());
  EXPECT_EQ(losses, 0);
}

TEST_F(State_PlayingTest, AFailedAdvertResumesTheCountdown) {
  Play(2);
  Seconds(1);
  Popup_Prelose* offer = Lose();
  // The outcome applies to the next advert shown, so it has to be set before the tap that opens
  // it.
  ads->SetNext(Outcome::Skipped);
  ASSERT_TRUE(TapOn(offer, "#Offer/Revive"));
  // Read after the tap, when TapOn's wait has already been taken off. The two spare frames after
  // the advert may use up a little more, which the tolerance of 0.1 covers.
  const float left = offer->timer;
  Frames(Infrastructure::ScriptedAdProvider::kShowFrames + 2);
  EXPECT_FALSE(offer->Revived());
  EXPECT_NEAR(offer->timer, left, 0.1f) << "the countdown stood still while the advert ran";
  EXPECT_TRUE(offer->adButton->interactable);
  Seconds(Popup_Prelose::kOfferSeconds);
  EXPECT_EQ(losses, 1);
}

TEST_F(State_PlayingTest, AnAdvertAnsweringAfterTheOfferClosedIsIgnored) {
  Play(2);
  Seconds(1);
  Popup_Prelose* offer = Lose();
  ASSERT_TRUE(TapOn(offer, "#Offer/Revive"));
  Brevon::GameManager::ClosePopup(true);
  // The advert outlives its popup and still answers. That late answer must not bring the hero
  // back, so he stays in Losing.
  Frames(Infrastructure::ScriptedAdProvider::kShowFrames + 2);
  EXPECT_FALSE(offer->Revived());
  EXPECT_EQ(hero().State(), Hero::StateMode::Losing);
}

// Game time stands still exactly while a pause, a revive offer or a full-screen advert is up,
// however they overlap and whichever of them goes first.
TEST_F(State_PlayingTest, GameTimeStandsStillWhileAnyHoldIsOpenInAnyOrder) {
  // One step of a scenario: its label for the failure trace, the action, and the time scale
  // expected straight after it.
  struct Move {
    const char* what;
    std::function<void()> act;
    float scale;
  };
  const auto run = [](const std::vector<Move>& moves) {
    for (const Move& move : moves) {
      SCOPED_TRACE(move.what);
      // An ASSERT inside an action returns from that lambda only, so the remaining moves still run
      // after a failure.
      move.act();
      EXPECT_EQ(engine::Time::timeScale(), move.scale);
    }
  };
  const auto advertEnds = [this] { Frames(Infrastructure::ScriptedAdProvider::kShowFrames + 2); };
  Play(2);
  Seconds(1);
  Popup_Prelose* offer = nullptr;
  // The offer and its advert each hold time. Destroying the offer releases one hold and the scale
  // stays 0; the end of the advert releases the other and it returns to 1. That happens while the
  // app is still paused by the system, so the system pause adds no hold of its own.
  run({
      {"the revive offer opens", [&] { offer = Lose(); }, 0},
      {"its advert opens", [&] { ASSERT_TRUE(TapOn(offer, "#Offer/Revive")); }, 0},
      {"the system pauses the app", [] { engine::Application::SendPause(true); }, 0},
      {"the offer dies mid-advert",
       [&] {
         // The Step gives the destruction a frame to take effect before the scale is read.
         engine::Destroy(offer->gameObject());
         Step();
       },
       0},
      {"the advert ends", advertEnds, 1},
      {"the system resumes the app", [] { engine::Application::SendPause(false); }, 1},
  });

  Play(2);
  Seconds(1);
  Popup_Pause* pause = nullptr;
  // Here the hold taken first is released first: resuming closes the pause, but the advert opened
  // over it keeps the scale at 0 until it ends.
  run({
      {"the pause opens",
       [&] {
         ASSERT_TRUE(Tap("#Pause"));
         pause = Top<Popup_Pause>();
       },
       0},
      {"an advert opens over it", [] { Oro::Ad::ShowLevelLosing(nullptr); }, 0},
      {"the pause resumes first", [&] { ASSERT_TRUE(TapOn(pause, "#Panel/Resume")); }, 0},
      {"the advert ends", advertEnds, 1},
  });
}

TEST_F(State_PlayingTest, ALostRunEndsThroughTheLosePopupAndItsButton) {
  Play(2);
  // Play's own listener calls exit at once. It has to go, or the run would be left before the lose
  // popup could be used, and the loss would count twice.
  Oro::PlayInfo::onLosed().Clear();
  lossHeard = Oro::PlayInfo::onLosed().Subscribe([this](const Oro::PlayInfo::Exit& exit) {
    // The exit is captured by copy because the popup calls it later, after the event's argument
    // may be gone.
    Brevon::GameManager::OpenPopup<Popup_Lose>()->Setup([this, exit] {
      ++losses;
      exit();
    });
  });
  Seconds(1);
  Lose();
  Back();
  auto* lose = Top<Popup_Lose>();
  ASSERT_NE(lose, nullptr);
  Seconds(1.5);
  // The second press comes before any frame has passed, so it reaches a popup that is already
  // answering the first.
  Back();
  Back();
  EXPECT_EQ(losses, 1) << "the back key acts once";
  EXPECT_EQ(engine::TypeNameOf(*Brevon::GameManager::CurrentState()), "State_Main");
}

}  // namespace

// A gem rush shows one gems counter, on one line, with room for four-digit amounts.
TEST_F(State_PlayingTest, AGemRushShowsOneGemsCounterWithRoomForFourDigits) {
  Oro::Profile::SetFoods(4);
  Play(5);
  Seconds(1.5);
  std::vector<UiPlayModelView*> counters;
  for (auto* view : screen->gameObject()->GetComponentsInChildren<UiPlayModelView>()) {
    if (view->type == UiPlayModelView::Type::CollectedGems) counters.push_back(view);
  }
  ASSERT_EQ(counters.size(), 1u) << "the active ones";
  // The amounts are written straight into the result, and the view picks them up within the next
  // 0.2 seconds. Four digits on both sides make a wide text for the fit check below.
  Oro::PlayInfo::result().grabGems = 1234;
  Oro::PlayInfo::result().totalGems = 5678;
  Seconds(0.2);
  engine::Text& label = *counters[0]->label;
  EXPECT_EQ(label.text, "1234/5678");
  const float width = static_cast<engine::RectTransform*>(label.transform())->rect().width;
  EXPECT_LE(label.preferredWidth(), width);
  // A text wrapped onto two lines would need about twice the line height, so a limit of 1.5 tells
  // one line from two without depending on exact font metrics.
  EXPECT_LT(label.preferredHeight(), 1.5f * label.lineHeight()) << "one line";
}
