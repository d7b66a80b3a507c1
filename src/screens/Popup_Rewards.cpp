/*
 * Shows a payout and controls when its gems reach the gem counters. Setup puts the amount on hold,
 * and Back either flies it to the counters or releases it; OnDestroy releases whatever is still
 * held.
 */
#include "screens/Popup_Rewards.h"

#include <algorithm>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Wait.h"
#include "framework/AudioManager.h"
#include "screens/ScreenStack.h"
#include "screens/UiGemsPresenter.h"
#include "ui/UiShowHide.h"
#include "world/Factory.h"

REGISTER_COMPONENT(Popup_Rewards);

Popup_Rewards* Popup_Rewards::Setup(int gems, int heroId, float showDelay) {
  // A negative amount holds nothing.
  gems_ = std::max(0, gems);
  UiGemsPresenter::Hold(gems_);
  if (emptyContent) emptyContent->SetActive(heroId <= 0 && gems <= 0);
  if (gems <= 0) {
    if (gemsContent) gemsContent->SetActive(false);
  } else if (gemsLabel) {
    gemsLabel->text = "+" + std::to_string(gems);
  }
  const auto* visual = heroId > 0 ? Oro::Factory::Heros::GetVisual(heroId) : nullptr;
  // A hero id of 0, an unknown visual or a missing image all hide the hero part.
  if (visual && heroImage) {
    heroImage->sprite = visual->sprite;
  } else if (heroContent) {
    heroContent->SetActive(false);
  }
  delay = showDelay;
  return this;
}

void Popup_Rewards::Awake() {
  if (closeButton) {
    closeButton->onClick.Add(*this, [this] {
      // A second tap on the closing popup must not go back again.
      if (ScreenStack::IsOpen(this)) Back();
    });
  }
}

void Popup_Rewards::Back() {
  if (gems_ > 0 && gemsContent) {
    UiGemsPresenter::Add(*gemsContent->transform(), gems_);
  } else {
    UiGemsPresenter::Release(gems_);
  }
  // Cleared so that OnDestroy does not release the same gems a second time.
  gems_ = 0;
  GameState::Back();
}

void Popup_Rewards::OnDestroy() {
  // Closed without Back (the stack was reset): the gems show at once.
  UiGemsPresenter::Release(gems_);
  GameState::OnDestroy();
}

void Popup_Rewards::Start() {
  StartRoutine(Present());
}

engine::Routine Popup_Rewards::Present() {
  co_await engine::Wait::Seconds(delay);
  Brevon::UiShowHide::ShowAll(*transform());
  // Setup has hidden this part when there is no hero, so a payout of gems alone plays no unlock
  // sound.
  if (heroContent && heroContent->activeSelf()) {
    Brevon::AudioManager::PlaySound(Oro::Factory::Sounds().unlockHero);
  }
}

// Closed once it has shown what was paid.
Brevon::BotTap Popup_Rewards::BotAnswer(const Brevon::BotWishes&) {
  return {closeButton.get(), delay};
}
