/*
 * Drives one level as a small state machine that Update advances each frame: wait for the loader,
 * stand ready, run, be over. Prepare builds the level and subscribes to the hero; from then on the
 * hero's state changes, arriving in OnHeroState, decide how the run ends, with a time limit in Run
 * as the fallback. These endings meet in End, which fixes the result line, reports it and either
 * quits or waits for a tap to play again.
 */
#include "app/LevelRun.h"

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "flow/GameManager.h"
#include "flow/Loader.h"
#include "flow/PlayInfo.h"
#include "framework/AudioManager.h"
#include "profile/NextLevel.h"
#include "screens/InstagramReward.h"
#include "screens/State_Main.h"
#include "screens/UiDailyReward.h"
#include "ui/UiShowHide.h"
#include "world/Factory.h"
#include "world/Followed.h"
#include "world/PlayGround.h"
#include "world/PlayerController.h"

REGISTER_COMPONENT(LevelRun);

namespace {

// These names appear in the report line, so changing one changes the text that onReport receives.
const char* StateName(Hero::StateMode state) {
  switch (state) {
    case Hero::StateMode::Ready:
      return "Ready";
    case Hero::StateMode::Moving:
      return "Moving";
    case Hero::StateMode::Impulsed:
      return "Impulsed";
    case Hero::StateMode::Losing:
      return "Losing";
    case Hero::StateMode::Losed:
      return "Losed";
    case Hero::StateMode::Finished:
      return "Finished";
  }
  return "?";
}

bool Running(Hero::StateMode state) {
  return state == Hero::StateMode::Moving || state == Hero::StateMode::Impulsed;
}

// The daily reward and the social reward have no show/hide of their own: they stand aside
// while the hero runs, so that no tap on the road reaches them.
void ShowHomeWidgets(engine::GameObject& home, bool show) {
  // The show after a run has to find the very widgets that the hide before it made inactive.
  for (auto* widget : home.GetComponentsInChildren<UiDailyReward>(true)) {
    widget->gameObject()->SetActive(show);
  }
  for (auto* widget : home.GetComponentsInChildren<InstagramReward>(true)) {
    widget->gameObject()->SetActive(show);
  }
}

// The home screen's title and play prompt stand over the waiting hero and leave as it starts;
// the level run, not the home screen's play control, starts the hero.
void ShowHomeScreen(bool show) {
  Brevon::GameState* home = Brevon::GameManager::CurrentState();
  if (!home) return;
  // Switched off on show as well as on hide, so that the tap that starts the run does not also
  // work the home screen's own control.
  if (auto* main = dynamic_cast<State_Main*>(home); main && main->play)
    main->play->interactable = false;
  if (show) {
    Brevon::UiShowHide::ShowAll(*home->transform());
  } else {
    Brevon::UiShowHide::HideAll(*home->transform());
  }
  ShowHomeWidgets(*home->gameObject(), show);
}

}  // namespace

void LevelRun::Update() {
  switch (phase_) {
    case Phase::WaitingForLoad:
      if (Infrastructure::Loader::loadCompleted()) Prepare();
      break;
    case Phase::Ready:
      // Only the player's pilot waits for a tap; Fit and None start on the first update after
      // Prepare.
      if (pilot != Pilot::Player || engine::Input::pointerDown()) StartRun();
      break;
    case Phase::Running:
      Run();
      break;
    case Phase::Over:
      // A finger still down from the run lifts first; only a fresh tap replays.
      if (!engine::Input::pointerHeld()) heldFromRun_ = false;
      if (!quitWhenOver && !heldFromRun_ && engine::Input::pointerDown()) Replay();
      break;
  }
}

std::string LevelRun::Report() const {
  // This local hides the member `result`, the text line. A run may read "level 3: Finished time
  // 12.50 gems 4/9 foods 2 impulses 1 combos 0".
  const auto& result = Oro::PlayInfo::result();
  return fmt::format("level {}: {} time {:.2f} gems {}/{} foods {} impulses {} combos {}",
                     levelNumber, StateName(finalState_), runSeconds_, result.grabGems,
                     result.totalGems, result.grabFoods, impulses_, combos_);
}

LevelRun::Outcome LevelRun::GetOutcome() const {
  const auto& played = Oro::PlayInfo::result();
  // Filled by position: the order must follow the fields of Outcome, and two swapped counts would
  // still compile.
  return {finalState_ == Hero::StateMode::Finished,
          runSeconds_,
          impulses_,
          reviveOffers_,
          played.grabGems,
          played.totalGems,
          played.grabFoods,
          played.reward.keys};
}

// Also runs before each replay, so everything counted during a run is reset here. The level is
// chosen before the playground loads, and the hero is looked up after it. The controller is kept
// from run to run, while the policy is made anew from the same skill and seed.
void LevelRun::Prepare() {
  ShowHomeScreen(true);
  Oro::NextLevel::Prepare(levelNumber);
  PlayGround& playground = PlayGround::Instance();
  playground.Load();
  playground.LoadIllusion();
  if (!controller_) {
    controller_ = engine::GameObject::Create("PlayerController")->AddComponent<PlayerController>();
  }
  if (pilot == Pilot::Fit) policy_ = std::make_unique<SkillPolicy>(skill, skillSeed);
  result.clear();
  runSeconds_ = 0;
  impulses_ = 0;
  reviveOffers_ = 0;
  combos_ = 0;
  wasImmortal_ = false;
  finalState_ = Hero::StateMode::Ready;
  if (Hero* hero = PlayGround::hero().get()) {
    hero->OnStateChanged.Add(*this, [this](Hero::StateMode state) { OnHeroState(state); });
  }
  phase_ = Phase::Ready;
}

void LevelRun::Replay() {
  Prepare();
  StartRun();
}

void LevelRun::StartRun() {
  Hero* hero = PlayGround::hero().get();
  // Without a hero the run ends at once, and the report shows the Ready state that Prepare set.
  if (!hero) {
    End();
    return;
  }
  ShowHomeScreen(false);
  Brevon::AudioManager::PlaySound(Oro::Factory::Sounds().start);
  hero->Go();
  if (Followed* food = PlayGround::followed().get()) food->Go();
  phase_ = Phase::Running;
}

void LevelRun::Run() {
  Hero* hero = PlayGround::hero().get();
  if (!hero) {
    End();
    return;
  }
  runSeconds_ += engine::Time::deltaTime();
  // Counts the moments immortality begins, not the frames it lasts: off, on, on, off, on makes two
  // combos.
  if (hero->IsImortal() && !wasImmortal_) ++combos_;
  wasImmortal_ = hero->IsImortal();
  if (Running(hero->State())) Shape(*hero);
  // A run stopped by the limit keeps the state the hero is in, such as Moving, so GetOutcome does
  // not count it as won.
  if (runSeconds_ >= kMaxRunSeconds) End();
}

void LevelRun::Shape(Hero& hero) {
  // The controller's value is read before the policy steers, so steering done now cannot alter the
  // size added in this call. The policy does not size the hero itself; it hands drag_ the current
  // height and a target.
  if (controller_) hero.AddSize(controller_->Value());
  if (policy_) {
    const float height = hero.visula->localScale().y;
    const float deltaTime = engine::Time::deltaTime();
    drag_.Steer(height, policy_->Target(hero, deltaTime), deltaTime);
  }
}

void LevelRun::OnHeroState(Hero::StateMode state) {
  finalState_ = state;
  switch (state) {
    case Hero::StateMode::Impulsed:
      ++impulses_;
      break;
    case Hero::StateMode::Losing:
      // The revive offer is declined at once.
      ++reviveOffers_;
      if (Followed* food = PlayGround::followed().get()) food->SetDisabled(true);
      // Put off so that Losed() is not called from inside the hero's own notification. The hero is
      // looked up again because it may be gone by then.
      DelayCall(0, [] {
        if (Hero* hero = PlayGround::hero().get()) hero->Losed();
      });
      break;
    case Hero::StateMode::Finished:
      // Comes before End, whose report reads PlayInfo's result.
      Oro::PlayInfo::Finished();
      End();
      break;
    case Hero::StateMode::Losed:
      End();
      break;
    default:
      break;
  }
}

void LevelRun::End() {
  // The time limit, a missing hero and the hero's state can each lead here; the first one wins, so
  // a run is reported once.
  if (phase_ == Phase::Over) return;
  drag_.Release();
  phase_ = Phase::Over;
  heldFromRun_ = engine::Input::pointerHeld();
  // Without a hero the last state heard in OnHeroState stands.
  if (Hero* hero = PlayGround::hero().get()) finalState_ = hero->State();
  result = Report();
  if (onReport) onReport(result);
  if (quitWhenOver) {
    engine::Application::Quit();
  } else {
    ShowHomeScreen(true);
  }
}
