/*
 * Runs one level on screen. Awake creates the run controller, and Start sets up the views, listens
 * for the revive offer and the result, then begins the run. From there Update passes the drag to
 * the hero and refreshes the progress bars, while popups answer back through callbacks that go to
 * the run. The end arrives through PresentResult, which chooses the win state, the lose popup or
 * nothing.
 */
#include "screens/State_Playing.h"

#include "config/InfrastructureConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "flow/GameManager.h"
#include "flow/PlayInfo.h"
#include "framework/AudioManager.h"
#include "profile/LevelPayout.h"
#include "screens/Popup_Lose.h"
#include "screens/Popup_Pause.h"
#include "screens/Popup_Prelose.h"
#include "screens/ScreenStack.h"
#include "screens/State_Main.h"
#include "screens/State_Win.h"
#include "services/Ad.h"
#include "ui/UiScreenFade.h"
#include "ui/UiShowHide.h"
#include "world/Factory.h"
#include "world/Followed.h"
#include "world/PlayGround.h"
#include "world/ShapeLesson.h"

REGISTER_COMPONENT(State_Playing);

namespace {
// Drags that shape the hero before the first level's tutorial leaves.
constexpr int kTutorialShapings = 2;
}  // namespace

void State_Playing::Awake() {
  run_ = gameObject()->AddComponent<RunController>();
  if (tutorial) tutorial->SetActive(Oro::PlayInfo::level().number < 2);
  PlayGround::Instance().LoadIllusion();
}

void State_Playing::Start() {
  if (pauseButton) pauseButton->onClick.Add(*this, [this] { Back(); });
  const bool hasFood = Oro::PlayInfo::foodId() > 0;
  if (progressView) progressView->SetActive(hasFood);
  if (totalGemsView) totalGemsView->SetActive(!hasFood);
  // Only ever switched off here: on a level with food the counter keeps the state it already had.
  if (gemsView && !hasFood) gemsView->SetActive(false);
  Brevon::UiShowHide::ShowAll(*transform());
  tutorialShown_ = tutorial && tutorial->activeSelf();
  if (followedImage && PlayGround::followed())
    followedImage->sprite = Oro::Factory::Followeds::GetSprite(Oro::PlayInfo::foodId());
  // The listener and the result routine are set up before Begin, so an offer or an end early in
  // the run finds them in place.
  run_->OnReviveOffer.Add(*this, [this] { OfferRevive(); });
  StartRoutine(PresentResult());
  run_->Begin();
  Brevon::AudioManager::PlaySound(Oro::Factory::Sounds().start);
  Infrastructure::Ad::ShowBanner(Infrastructure::Config::AdPlaces().banner);
}

void State_Playing::Update() {
  Hero* hero = PlayGround::hero().get();
  if (!hero) return;
  // Outside a running phase the drag counts as zero, so a finger still held can't resize the hero.
  // FollowTutorial needs the zero frames too, to notice a release.
  const float sizeChange = controller && run_->Running() ? controller->Value() : 0;
  if (sizeChange != 0) hero->AddSize(sizeChange);
  FollowTutorial(sizeChange);
  if (heroProgress) heroProgress->SetValueWithoutNotify(hero->Progress());
  if (!followedProgress) return;
  if (Followed* food = PlayGround::followed().get()) {
    followedProgress->SetValueWithoutNotify(food->Progress());
  } else if (followedProgress->gameObject()->activeSelf()) {
    followedProgress->gameObject()->SetActive(false);
  }
}

void State_Playing::FollowTutorial(float sizeChange) {
  if (!tutorial || !tutorial->activeSelf()) return;
  if (sizeChange != 0) {
    // A drag counts once, on release. Frames with a size change only mark it as under way, and a
    // finger resting without moving doesn't end it. Two such drags bring shapings_ to 2 and the
    // tutorial leaves.
    shaping_ = true;
  } else if (shaping_ && !engine::Input::pointerHeld()) {
    shaping_ = false;
    ++shapings_;
  }
  const ShapeLesson* lesson = PlayGround::lesson().get();
  const bool show = shapings_ < kTutorialShapings && !(lesson && !lesson->hint.empty());
  // Called each frame, so the transition is triggered only when the wanted visibility changes.
  if (show == tutorialShown_) return;
  tutorialShown_ = show;
  if (auto* showHide = tutorial->GetComponent<Brevon::UiShowHide>()) showHide->SetVisible(show);
}

void State_Playing::Back() {
  if (!ScreenStack::IsOpen(this) || run_->Ended() || Brevon::GameManager::CurrentPopup()) return;
  if (auto* pause = Brevon::GameManager::OpenPopup<Popup_Pause>()) {
    pause->Setup([playing = engine::Ref<State_Playing>(this)](bool goHome) {
      if (playing) playing->OnPause(goHome);
    });
  }
}

void State_Playing::OfferRevive() {
  if (!ScreenStack::IsOpen(this)) return;
  auto* offer = Brevon::GameManager::OpenPopup<Popup_Prelose>();
  // The run is waiting for an answer, so with no popup to ask the player it is told "declined" at
  // once.
  if (!offer) return run_->Answer(Oro::ReviveAnswer::Declined);
  offer->Setup([run = run_](Oro::ReviveAnswer answer) {
    if (run) run->Answer(answer);
  });
}

void State_Playing::OnPause(bool goHome) {
  if (!goHome) return;
  run_->Abandon();
  // The run is left under the pause popup's dim: the new level fades in from the veil.
  Brevon::UiScreenFade::CoverAtOnce();
  Brevon::GameManager::ClosePopup(true);
  Brevon::GameManager::OpenState<State_Main>(true);
}

engine::Routine State_Playing::PresentResult() {
  const Oro::RunResult result = co_await run_->Result();
  // The screen may have been left while the routine waited; a late result must not open anything
  // over its successor.
  if (!ScreenStack::IsOpen(this)) co_return;
  switch (result.outcome) {
    case Oro::RunOutcome::Won:
      Oro::LevelPayout::PayWin();
      Brevon::GameManager::OpenState<State_Win>(false);
      break;
    case Oro::RunOutcome::Lost:
      PresentLoss();
      break;
    // Nothing to present: OnPause takes the player home itself.
    case Oro::RunOutcome::Abandoned:
      break;
  }
}

// The lose popup leads back home, where the level is built anew.
void State_Playing::PresentLoss() {
  const auto leave = [self = engine::Ref<State_Playing>(this)] {
    // Goes back only if this screen is still the current one, but the level is rebuilt either way.
    if (self && self.get() == Brevon::GameManager::CurrentState())
      Brevon::GameManager::Back(self.get());
    PlayGround::Instance().Load();
  };
  if (auto* lose = Brevon::GameManager::OpenPopup<Popup_Lose>()) {
    lose->Setup(leave);
  } else {
    leave();
  }
}
