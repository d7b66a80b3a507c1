#include "screens/State_Playing.h"

#include "config/InfrastructureConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "flow/GameManager.h"
#include "flow/PlayInfo.h"
#include "framework/AudioManager.h"
#include "screens/Popup_Pause.h"
#include "screens/Popup_Prelose.h"
#include "screens/ScreenStack.h"
#include "screens/State_Main.h"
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
  if (tutorial) tutorial->SetActive(Oro::PlayInfo::level().number < 2);
  PlayGround::Instance().LoadIllusion();
}

void State_Playing::Start() {
  if (pauseButton) pauseButton->onClick.Add(*this, [this] { Back(); });
  const bool hasFood = Oro::PlayInfo::foodId() > 0;
  if (progressView) progressView->SetActive(hasFood);
  if (totalGemsView) totalGemsView->SetActive(!hasFood);
  if (gemsView && !hasFood) gemsView->SetActive(false);
  Brevon::UiShowHide::ShowAll(*transform());
  tutorialShown_ = tutorial && tutorial->activeSelf();
  Hero* hero = PlayGround::hero().get();
  if (hero) {
    hero->OnStateChanged.Add(*this, [this](Hero::StateMode state) { OnHeroState(state); });
    hero->Go();
  }
  if (Followed* food = PlayGround::followed().get()) {
    if (followedImage)
      followedImage->sprite = Oro::Factory::Followeds::GetSprite(Oro::PlayInfo::foodId());
    food->Go();
  }
  Brevon::AudioManager::PlaySound(Oro::Factory::Sounds().start);
  Infrastructure::Ad::ShowBanner(Infrastructure::Config::AdPlaces().banner);
}

void State_Playing::Update() {
  Hero* hero = PlayGround::hero().get();
  if (!hero) return;
  const Hero::StateMode state = hero->State();
  const bool running = state == Hero::StateMode::Moving || state == Hero::StateMode::Impulsed;
  const float sizeChange = controller && running ? controller->Value() : 0;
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
    shaping_ = true;
  } else if (shaping_ && !engine::Input::pointerHeld()) {
    shaping_ = false;
    ++shapings_;
  }
  const ShapeLesson* lesson = PlayGround::lesson().get();
  const bool show = shapings_ < kTutorialShapings && !(lesson && !lesson->hint.empty());
  if (show == tutorialShown_) return;
  tutorialShown_ = show;
  if (auto* showHide = tutorial->GetComponent<Brevon::UiShowHide>()) showHide->SetVisible(show);
}

void State_Playing::Back() {
  if (!ScreenStack::IsOpen(this) || finished_ || Brevon::GameManager::CurrentPopup()) return;
  if (auto* pause = Brevon::GameManager::OpenPopup<Popup_Pause>()) {
    pause->Setup([playing = engine::Ref<State_Playing>(this)](bool goHome) {
      if (playing) playing->OnPause(goHome);
    });
  }
}

void State_Playing::OnHeroState(Hero::StateMode state) {
  if (!ScreenStack::IsOpen(this)) return;
  switch (state) {
    case Hero::StateMode::Losing:
      OfferRevive();
      break;
    case Hero::StateMode::Losed:
      Finish(false);
      break;
    case Hero::StateMode::Finished:
      Finish(true);
      break;
    default:
      break;
  }
}

void State_Playing::OfferRevive() {
  if (offer_ && ScreenStack::IsOpen(offer_.get())) return;
  if (Followed* food = PlayGround::followed().get()) food->SetDisabled(true);
  offer_ = Brevon::GameManager::OpenPopup<Popup_Prelose>();
  if (offer_) {
    offer_->Setup([playing = engine::Ref<State_Playing>(this)](bool keepmove) {
      if (playing) playing->Revive(keepmove);
    });
  } else {
    Revive(false);
  }
}

void State_Playing::Revive(bool keepmove) {
  Hero* hero = PlayGround::hero().get();
  if (!hero) return;
  if (!keepmove) return hero->Losed();
  hero->Go();
  hero->AddCombo();
  if (Followed* food = PlayGround::followed().get()) food->Go();
}

void State_Playing::OnPause(bool goHome) {
  if (!goHome) return;
  // The run is left under the pause popup's dim: the new level fades in from the veil.
  Brevon::UiScreenFade::CoverAtOnce();
  Brevon::GameManager::ClosePopup(true);
  Brevon::GameManager::OpenState<State_Main>(true);
}

void State_Playing::Finish(bool won) {
  if (std::exchange(finished_, true)) return;
  const engine::Ref<State_Playing> self = this;
  const Oro::PlayInfo::Exit exit = [self] {
    if (self && self.get() == Brevon::GameManager::CurrentState())
      Brevon::GameManager::Back(self.get());
  };
  (won ? Oro::PlayInfo::onWin() : Oro::PlayInfo::onLosed()).Invoke(exit);
}
