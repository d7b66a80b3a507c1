/*
 * Plays the game one decision per frame: Update finishes a pending tap first, then serves an open
 * popup, and otherwise acts on the current state's screen. Every tap goes through TapWhenSettled,
 * which needs to be called with the same button frame after frame until its wait is over. A level
 * starts with the play tap in OnHome, gathers its result in OnPlaying and OnWin, and is counted
 * and reported only when the home screen returns. leftHome_ tells that return apart from a home
 * screen that has not yet gone away.
 */
#include "app/Autoplay.h"

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "flow/GameManager.h"
#include "flow/PlayInfo.h"
#include "profile/OroProfile.h"
#include "screens/Popup_Lose.h"
#include "screens/Popup_OpenChest.h"
#include "screens/Popup_Pause.h"
#include "screens/Popup_Prelose.h"
#include "screens/Popup_Rateus.h"
#include "screens/State_Main.h"
#include "screens/State_Playing.h"
#include "screens/State_Win.h"
#include "screens/UiChestItem.h"
#include "world/PlayGround.h"

REGISTER_COMPONENT(Autoplay);

namespace {

bool Running(Hero::StateMode state) {
  return state == Hero::StateMode::Moving || state == Hero::StateMode::Impulsed;
}

}  // namespace

std::string Autoplay::LevelLine(int level, bool won, int gemsGained) {
  return fmt::format("level {}: {} gems +{} keys {} food {} skill {}", level, won ? "Win" : "Lose",
                     gemsGained, Oro::Profile::Keys(), Oro::Profile::Foods(),
                     Oro::Profile::Skill());
}

std::string Autoplay::ProfileLine() {
  return fmt::format("profile: level {} gems {} keys {} food {} skill {} session {}",
                     Oro::Profile::Level(), Oro::Profile::Gems(), Oro::Profile::Keys(),
                     Oro::Profile::Foods(), Oro::Profile::Skill(), Oro::Profile::Sessions());
}

void Autoplay::Update() {
  // The release takes a frame of its own: no screen is examined in it, so a new press cannot begin
  // before the last one has ended.
  if (tapping_) {
    engine::Input::PointerRelease(tapPoint_);
    tapping_ = false;
    return;
  }
  // A popup lies over a state that is still current, so it has to be asked for first.
  if (Brevon::GameManager::CurrentPopup()) return OnPopup();
  Brevon::GameState* state = Brevon::GameManager::CurrentState();
  if (dynamic_cast<State_Playing*>(state)) {
    leftHome_ = inLevel_;
    return OnPlaying();
  }
  // The finger that shaped the hero lifts before any control is tapped.
  drag_.Release();
  if (dynamic_cast<State_Main*>(state)) return OnHome();
  leftHome_ = inLevel_;
  if (dynamic_cast<State_Win*>(state)) return OnWin();
}

void Autoplay::OnHome() {
  // Both flags are needed: inLevel_ alone is also true just after the play tap, before another
  // screen has appeared.
  if (inLevel_ && leftHome_) EndLevel();
  // A tap that did not start the level is tried again.
  if (inLevel_) inLevel_ = false;
  auto* home = dynamic_cast<State_Main*>(Brevon::GameManager::CurrentState());
  // Disabling the bot keeps the closing report and the quit request from being repeated in later
  // frames.
  if (played_ >= levels) {
    if (onReport) onReport(ProfileLine());
    engine::Application::Quit();
    SetEnabled(false);
    return;
  }
  if (!TapWhenSettled(home->play.get())) return;
  inLevel_ = true;
  won_ = false;
  claimed_ = false;
  runSeconds_ = 0;
  // Number and gems are noted at the start because EndLevel reports the level just played and the
  // gain as a difference: 120 gems here and 150 at the end give +30.
  levelNumber_ = Oro::PlayInfo::level().number;
  gemsBefore_ = Oro::Profile::Gems();
  if (fit) policy_ = std::make_unique<FitPolicy>();
}

void Autoplay::OnPlaying() {
  auto* playing = dynamic_cast<State_Playing*>(Brevon::GameManager::CurrentState());
  Hero* hero = PlayGround::hero().get();
  runSeconds_ += engine::Time::deltaTime();
  // The time keeps growing past the limit, so the pause button is tried each frame until its popup
  // opens and OnPopup taps home. won_ is still false, so the level is reported as lost.
  if (runSeconds_ > kMaxRunSeconds) {
    drag_.Release();
    TapWhenSettled(playing->pauseButton.get());
    return;
  }
  // Without a hero in motion, or with `fit` off and so no policy, the finger is kept up.
  if (!hero || !Running(hero->State()) || !policy_) return drag_.Release();
  drag_.Steer(hero->visula->localScale().y, policy_->Target(*hero), engine::Time::deltaTime());
}

void Autoplay::OnPopup() {
  drag_.Release();
  Brevon::GameState* popup = Brevon::GameManager::CurrentPopup();
  if (auto* offer = dynamic_cast<Popup_Prelose*>(popup)) {
    if (!revive) return;
    // One popup has two stages: the advert button before the revival, the continue button after
    // it.
    TapWhenSettled(offer->Revived() ? offer->continueButton.get() : offer->adButton.get());
  } else if (auto* lose = dynamic_cast<Popup_Lose*>(popup)) {
    TapWhenSettled(lose->button.get());
  } else if (auto* pause = dynamic_cast<Popup_Pause*>(popup)) {
    TapWhenSettled(pause->homeButton.get());
  } else if (auto* board = dynamic_cast<Popup_OpenChest*>(popup)) {
    OnChestBoard(*board);
  } else if (auto* rating = dynamic_cast<Popup_Rateus*>(popup)) {
    // "Later": a rating would open the store.
    TapWhenSettled(rating->closeButton.get());
  }
}

void Autoplay::OnChestBoard(Popup_OpenChest& board) {
  if (Oro::Profile::Keys() > 0) {
    // One chest is handled per call, the first that can be tapped. With keys left but no such
    // chest, control falls through to the exit buttons.
    for (UiChestItem* chest : board.gameObject()->GetComponentsInChildren<UiChestItem>()) {
      if (Tappable(chest->button.get())) {
        TapWhenSettled(chest->button.get());
        return;
      }
    }
  }
  // The offer of three more keys is declined; a full board is left by its back control.
  if (Tappable(board.backButton.get())) {
    TapWhenSettled(board.backButton.get());
  } else if (Tappable(board.noButton.get())) {
    TapWhenSettled(board.noButton.get());
  }
}

bool Autoplay::Tappable(const engine::Button* button) {
  return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

void Autoplay::OnWin() {
  auto* win = dynamic_cast<State_Win*>(Brevon::GameManager::CurrentState());
  won_ = true;
  engine::Button* claimButton = win->adButton.get();
  // A claim button that is visible but not yet interactable still counts as offered, so the bot
  // waits for it instead of moving on.
  const bool offered = claimButton && claimButton->gameObject()->activeInHierarchy();
  if (claim && offered && !claimed_) {
    if (TapWhenSettled(claimButton)) claimed_ = true;
    return;
  }
  engine::Button* next = win->nextButton.get();
  // After a claim the bot waits for the next button; the decline button is tapped only when
  // nothing was claimed or claiming is off.
  if (next && next->gameObject()->activeInHierarchy()) {
    TapWhenSettled(next);
  } else if (!claimed_ || !claim) {
    TapWhenSettled(win->noButton.get());
  }
}

// Call this every frame with the wanted button. The wait starts over when the button changes or
// stops being usable; at 60 frames a second 1.1 s is about 66 calls.
bool Autoplay::TapWhenSettled(engine::Button* button) {
  if (!Tappable(button)) {
    waitingFor_ = nullptr;
    return false;
  }
  if (waitingFor_.get() != button) {
    waitingFor_ = button;
    settled_ = 0;
  }
  settled_ += engine::Time::unscaledDeltaTime();
  if (settled_ < kSettleSeconds) return false;
  // The cast is unchecked and relies on every button sitting on a RectTransform.
  Press(static_cast<engine::RectTransform*>(button->transform())->GetWorldCenter());
  // Forgetting the button makes a second tap on it wait the full time again.
  waitingFor_ = nullptr;
  return true;
}

void Autoplay::Press(glm::vec2 point) {
  tapPoint_ = point;
  engine::Input::PointerPress(point);
  tapping_ = true;
}

void Autoplay::EndLevel() {
  inLevel_ = false;
  leftHome_ = false;
  ++played_;
  policy_.reset();
  if (onReport) onReport(LevelLine(levelNumber_, won_, Oro::Profile::Gems() - gemsBefore_));
}
