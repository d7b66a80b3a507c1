/*
 * Collects a star rating, keeping the value in Rateus rather than in the popup. Start resets it to
 * 0 and hides the send button; the first tap on a star brings that button in and moves the close
 * button beside it. Sending closes the popup first, then passes the rating on.
 */
#include "screens/Popup_Rateus.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "flow/GameManager.h"
#include "services/Rateus.h"
#include "ui/UiShowHide.h"

REGISTER_COMPONENT(Popup_Rateus);

Popup_Rateus* Popup_Rateus::Setup(std::function<void()> onClose) {
  onCloseFunc_ = std::move(onClose);
  return this;
}

void Popup_Rateus::Awake() {
  for (size_t i = 0; i < starButtons.size(); ++i) {
    if (starButtons[i]) {
      // Buttons count from 0 and ratings from 1: the button at index 3 rates 4.
      starButtons[i]->onClick.Add(*this, [this, i] { SetRate(static_cast<int>(i) + 1); });
    }
  }
  if (closeButton) closeButton->onClick.Add(*this, [this] { Back(); });
  if (sendButton) sendButton->onClick.Add(*this, [this] { Send(); });
  if (auto* rect = closeButton ? closeButton->GetComponent<engine::RectTransform>() : nullptr) {
    // Must be read here, before Start moves the button to 0; otherwise its place beside send would
    // be lost.
    closeBesideSendX_ = rect->anchoredPosition.x;
  }
}

void Popup_Rateus::Start() {
  Rateus::SetCurrent(0);
  DrawStars();
  if (sendButton) sendButton->gameObject()->SetActive(false);
  PlaceCloseButton(false);
  Brevon::UiShowHide::ShowAll(*transform());
}

void Popup_Rateus::SetRate(int value) {
  Rateus::SetCurrent(value);
  if (sendButton) sendButton->gameObject()->SetActive(true);
  // Without a send button there is nothing to make room for, so the close button stays at 0.
  PlaceCloseButton(static_cast<bool>(sendButton));
  if (closeLabel) closeLabel->text = kLaterText;
  DrawStars();
}

void Popup_Rateus::DrawStars() {
  const int current = Rateus::Current();
  for (size_t i = 0; i < stars.size(); ++i) {
    // A rating of 3 lights indices 0 to 2, and 0 lights none.
    if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < current);
  }
}

void Popup_Rateus::PlaceCloseButton(bool besideSend) {
  if (auto* rect = closeButton ? closeButton->GetComponent<engine::RectTransform>() : nullptr) {
    rect->anchoredPosition.x = besideSend ? closeBesideSendX_ : 0.0f;
  }
}

void Popup_Rateus::Send() {
  Back();
  Rateus::Send();
}

void Popup_Rateus::Back() {
  GameState::Back();
  if (auto onClose = std::move(onCloseFunc_)) onClose();
}

// 5 stars, then send.
Brevon::BotTap Popup_Rateus::BotAnswer(const Brevon::BotWishes&) {
  // The send button is hidden until a rating is set, so the bot first falls through to the last
  // star.
  if (Brevon::BotCanTap(sendButton.get())) return {sendButton.get()};
  if (starButtons.empty()) return {};
  return {starButtons.back().get()};
}
