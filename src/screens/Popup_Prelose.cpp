/*
 * Runs the revive offer as a small state machine: counting down, watching the advert, revived,
 * closed. The flags counting_, watching_, revived_ and closed_ decide which inputs still matter,
 * and every closing path ends in the private Close. A paid advert reports Rewarded at once and
 * keeps the popup open for the closing answer.
 */
#include "screens/Popup_Prelose.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "screens/ScreenStack.h"
#include "services/OroAd.h"
#include "ui/UiShowHide.h"

REGISTER_COMPONENT(Popup_Prelose);

Popup_Prelose* Popup_Prelose::Setup(Handler handler) {
  callbackFunc = std::move(handler);
  return this;
}

void Popup_Prelose::Awake() {
  if (offerContent) offerContent->SetActive(true);
  if (readyContent) readyContent->SetActive(false);
  if (adButton) adButton->onClick.Add(*this, [this] { StartRoutine(WatchAdvert()); });
  if (continueButton) continueButton->onClick.Add(*this, [this] { Close(true); });
}

void Popup_Prelose::Start() {
  pause_.Hold();
  Brevon::UiShowHide::ShowAll(*transform());
}

void Popup_Prelose::Update() {
  if (!counting_ || closed_) return;
  // Start holds game time, so the countdown has to run on unscaled time.
  timer -= engine::Time::unscaledDeltaTime();
  if (timer > 0) {
    // With 0.5 of the 2 seconds left the ring is a quarter full.
    if (progress) progress->fillAmount = std::clamp(timer / kOfferSeconds, 0.0f, 1.0f);
    return;
  }
  Close(Oro::ReviveAnswer::TimedOut);
}

void Popup_Prelose::Back() {
  if (watching_) return;
  Close(revived_);
}

void Popup_Prelose::Close(bool keepmove) {
  Close(keepmove ? Oro::ReviveAnswer::Continued : Oro::ReviveAnswer::Declined);
}

void Popup_Prelose::Close(Oro::ReviveAnswer answer) {
  // Sets the flag and tests its old value in one step, so a tap after a timeout gives no second
  // answer.
  if (std::exchange(closed_, true)) return;
  counting_ = false;
  Brevon::GameManager::Back(this);
  pause_.Release();
  if (const Handler handler = std::exchange(callbackFunc, nullptr)) handler(answer);
}

engine::Routine Popup_Prelose::WatchAdvert() {
  if (watching_ || revived_ || closed_) co_return;
  watching_ = true;
  counting_ = false;
  if (adButton) adButton->interactable = false;
  // Shared with the callback, so the result has somewhere to go even if the popup is gone; only
  // the first result is kept.
  auto outcome = std::make_shared<engine::TaskState<bool>>();
  Oro::Ad::ShowLevelLosing([outcome](bool rewarded) {
    if (!outcome->done()) outcome->SetResult(rewarded);
  });
  const bool rewarded = co_await engine::Task<bool>(outcome);
  watching_ = false;
  // A late answer after the offer closed (or was closed by the manager) changes nothing.
  if (closed_ || !ScreenStack::IsOpen(this)) co_return;
  if (!rewarded) {
    // An unpaid advert resumes the countdown from where it stopped.
    counting_ = true;
    if (adButton) adButton->interactable = true;
    co_return;
  }
  revived_ = true;
  pause_.Release();
  timer = std::numeric_limits<float>::max();
  // Called without clearing it, unlike in Close, because the handler still has to receive the
  // closing answer. counting_ stays false, so the ready content does not time out.
  if (callbackFunc) callbackFunc(Oro::ReviveAnswer::Rewarded);
  ShowReady();
}

void Popup_Prelose::ShowReady() {
  if (offerContent) Brevon::UiShowHide::HideAll(*offerContent->transform());
  if (readyContent) {
    readyContent->SetActive(true);
    Brevon::UiShowHide::ShowAll(*readyContent->transform());
  }
}

Brevon::BotTap Popup_Prelose::BotAnswer(const Brevon::BotWishes& wishes) {
  if (!wishes.revive) return {};
  return {revived_ ? continueButton.get() : adButton.get()};
}
