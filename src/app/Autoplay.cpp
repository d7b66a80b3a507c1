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
#include "profile/Chests.h"
#include "profile/HeroShop.h"
#include "profile/OroProfile.h"
#include "screens/Popup_Chest.h"
#include "screens/Popup_Confirm.h"
#include "screens/Popup_Heros.h"
#include "screens/Popup_Lose.h"
#include "screens/Popup_OpenChest.h"
#include "screens/Popup_Pause.h"
#include "screens/Popup_Prelose.h"
#include "screens/Popup_Rateus.h"
#include "screens/Popup_Rewards.h"
#include "screens/State_Main.h"
#include "screens/State_Playing.h"
#include "screens/State_Win.h"
#include "screens/UiChestItem.h"
#include "screens/UiDailyReward.h"
#include "services/DailyReward.h"
#include "world/Factory.h"
#include "world/PlayGround.h"

REGISTER_COMPONENT(Autoplay);

namespace {

constexpr const char* kGems = "gems";

bool Running(Hero::StateMode state) {
  return state == Hero::StateMode::Moving || state == Hero::StateMode::Impulsed;
}

int HeroesOwned() {
  return static_cast<int>(Infrastructure::Profile::GetData<Oro::ProfileModel>()->heros.size());
}

}  // namespace

std::string Autoplay::LevelLine(int level, bool won, int gemsGained) {
  return fmt::format("level {}: {} gems +{} keys {} food {} skill {}", level, won ? "Win" : "Lose",
                     gemsGained, Oro::Profile::Keys(), Oro::Profile::Foods(),
                     Oro::Profile::Skill());
}

std::string Autoplay::ProfileLine() const {
  return fmt::format(
      "profile: level {} gems {} keys {} food {} skill {} session {} heroes {} chests {} spent {} "
      "earned {}",
      Oro::Profile::Level(), Oro::Profile::Gems(), Oro::Profile::Keys(), Oro::Profile::Foods(),
      Oro::Profile::Skill(), Oro::Profile::Sessions(), HeroesOwned(), Oro::Chests::TotalOpened(),
      gemsSpent_, gemsEarned_);
}

void Autoplay::Update() {
  if (tapping_) {
    engine::Input::PointerRelease(tapPoint_);
    tapping_ = false;
    return;
  }
  Brevon::GameState* state = Brevon::GameManager::CurrentState();
  const bool home = dynamic_cast<State_Main*>(state) != nullptr;
  // The home screen opens once the profile has loaded.
  if (home && !counting_) BeginCounting();
  // A level ends when the home screen is back, before its popups pay anything.
  if (home && inLevel_ && leftHome_) EndLevel();
  if (Brevon::GameManager::CurrentPopup()) return OnPopup();
  if (dynamic_cast<State_Playing*>(state)) {
    leftHome_ = inLevel_;
    return OnPlaying();
  }
  // The finger that shaped the hero lifts before any control is tapped.
  drag_.Release();
  if (home) return OnHome();
  leftHome_ = inLevel_;
  if (dynamic_cast<State_Win*>(state)) return OnWin();
}

void Autoplay::BeginCounting() {
  counting_ = true;
  Oro::Profile::OnEarn().Add(*this,
                             [this](const std::string&, const std::string& currency, int value) {
                               if (currency == kGems) gemsEarned_ += value;
                             });
  Oro::Profile::OnSpend().Add(*this,
                              [this](const std::string&, const std::string& currency, int value) {
                                if (currency == kGems) gemsSpent_ += value;
                              });
}

void Autoplay::OnHome() {
  // A tap that did not start the level is tried again.
  if (inLevel_) inLevel_ = false;
  auto* home = dynamic_cast<State_Main*>(Brevon::GameManager::CurrentState());
  if (OnHomeMeta(*home)) return;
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
  levelNumber_ = Oro::PlayInfo::level().number;
  gemsBefore_ = Oro::Profile::Gems();
  if (fit) policy_ = std::make_unique<FitPolicy>();
}

bool Autoplay::OnHomeMeta(State_Main& home) {
  auto* daily = home.gameObject()->GetComponentInChildren<UiDailyReward>();
  if (daily && Oro::DailyReward::Ready() && Tappable(daily->button.get())) {
    TapWhenSettled(daily->button.get());
    return true;
  }
  if (AffordableSet() >= 0 && Tappable(home.herosButton.get())) {
    TapWhenSettled(home.herosButton.get());
    return true;
  }
  return false;
}

void Autoplay::OnPlaying() {
  auto* playing = dynamic_cast<State_Playing*>(Brevon::GameManager::CurrentState());
  Hero* hero = PlayGround::hero().get();
  runSeconds_ += engine::Time::deltaTime();
  if (runSeconds_ > kMaxRunSeconds) {
    drag_.Release();
    TapWhenSettled(playing->pauseButton.get());
    return;
  }
  if (!hero || !Running(hero->State()) || !policy_) return drag_.Release();
  drag_.Steer(hero->visula->localScale().y, policy_->Target(*hero), engine::Time::deltaTime());
}

void Autoplay::OnPopup() {
  drag_.Release();
  Brevon::GameState* popup = Brevon::GameManager::CurrentPopup();
  if (auto* offer = dynamic_cast<Popup_Prelose*>(popup)) {
    if (!revive) return;
    TapWhenSettled(offer->Revived() ? offer->continueButton.get() : offer->adButton.get());
  } else if (auto* lose = dynamic_cast<Popup_Lose*>(popup)) {
    TapWhenSettled(lose->button.get());
  } else if (auto* pause = dynamic_cast<Popup_Pause*>(popup)) {
    TapWhenSettled(pause->homeButton.get());
  } else if (auto* board = dynamic_cast<Popup_OpenChest*>(popup)) {
    OnChestBoard(*board);
  } else if (auto* rewards = dynamic_cast<Popup_Rewards*>(popup)) {
    // Closed once it has shown what was paid.
    TapWhenSettled(rewards->closeButton.get(), rewards->delay);
  } else if (auto* chest = dynamic_cast<Popup_Chest*>(popup)) {
    TapWhenSettled(chest->button.get());
  } else if (auto* heroes = dynamic_cast<Popup_Heros*>(popup)) {
    OnHeroes(*heroes);
  } else if (auto* rating = dynamic_cast<Popup_Rateus*>(popup)) {
    OnRating(*rating);
  } else if (auto* question = dynamic_cast<Brevon::Popup_Confirm*>(popup)) {
    // No to a question, OK to a note.
    TapWhenSettled(Tappable(question->cancelButton.get()) ? question->cancelButton.get()
                                                          : question->okButton.get());
  }
}

void Autoplay::OnChestBoard(Popup_OpenChest& board) {
  if (Oro::Profile::Keys() > 0) {
    for (UiChestItem* chest : board.gameObject()->GetComponentsInChildren<UiChestItem>()) {
      if (Tappable(chest->button.get())) {
        TapWhenSettled(chest->button.get());
        return;
      }
    }
  }
  engine::Button* advert = board.adButton.get();
  if (claim && advert && advert->gameObject()->activeInHierarchy()) {
    // The advert for three more keys is on.
    if (!advert->IsInteractable()) return;
    // Taken once per chest count: offered again at the same count, it gave no keys.
    const bool retried = advertBoard_.get() == &board && advertOpened_ == board.openedCount;
    if (!retried) {
      if (TapWhenSettled(advert)) {
        advertBoard_ = &board;
        advertOpened_ = board.openedCount;
      }
      return;
    }
  }
  // The offer is declined; a full board is left by its back control.
  if (Tappable(board.backButton.get())) {
    TapWhenSettled(board.backButton.get());
  } else if (Tappable(board.noButton.get())) {
    TapWhenSettled(board.noButton.get());
  }
}

void Autoplay::OnHeroes(Popup_Heros& heroes) {
  if (Tappable(heroes.unlockButton.get())) {
    TapWhenSettled(heroes.unlockButton.get());
    return;
  }
  const int target = AffordableSet();
  const int shown = Oro::HeroShop::ShownSet();
  if (target > shown) {
    TapWhenSettled(heroes.nextButton.get());
  } else if (target >= 0 && target < shown) {
    TapWhenSettled(heroes.prevButton.get());
  } else {
    TapWhenSettled(heroes.closeButton.get());
  }
}

void Autoplay::OnRating(Popup_Rateus& rating) {
  engine::Button* send = rating.sendButton.get();
  if (Tappable(send)) {
    TapWhenSettled(send);
  } else if (!rating.starButtons.empty()) {
    TapWhenSettled(rating.starButtons.back().get());
  }
}

int Autoplay::AffordableSet() {
  const auto& sets = Oro::Factory::Heros::All();
  for (int set = 0; set < Oro::HeroShop::SetCount(); ++set) {
    const bool soldForGems = sets[set]->unlockType == Oro::HerosConfig::UnlockType::ByGem;
    if (soldForGems && Oro::HeroShop::CanBuy(set)) return set;
  }
  return -1;
}

bool Autoplay::Tappable(const engine::Button* button) {
  return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

void Autoplay::OnWin() {
  auto* win = dynamic_cast<State_Win*>(Brevon::GameManager::CurrentState());
  won_ = true;
  engine::Button* claimButton = win->adButton.get();
  const bool offered = claimButton && claimButton->gameObject()->activeInHierarchy();
  if (claim && offered && !claimed_) {
    if (TapWhenSettled(claimButton)) claimed_ = true;
    return;
  }
  engine::Button* next = win->nextButton.get();
  if (next && next->gameObject()->activeInHierarchy()) {
    TapWhenSettled(next);
  } else if (!claimed_ || !claim || Tappable(claimButton)) {
    // Declined, or the claim's advert ended without its reward (the offer is usable again).
    TapWhenSettled(win->noButton.get());
  }
}

bool Autoplay::TapWhenSettled(engine::Button* button, float extraSeconds) {
  if (!Tappable(button)) {
    waitingFor_ = nullptr;
    return false;
  }
  if (waitingFor_.get() != button) {
    waitingFor_ = button;
    settled_ = 0;
  }
  settled_ += engine::Time::unscaledDeltaTime();
  if (settled_ < kSettleSeconds + extraSeconds) return false;
  Press(static_cast<engine::RectTransform*>(button->transform())->GetWorldCenter());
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
