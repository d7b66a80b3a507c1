/*
 * Runs a chest that pays on one tap. Setup stores the reward and marks the popup ready, a tap pays
 * it through Open, and a delayed Back closes it. Setup has to come before Start, which logs an
 * error otherwise.
 */
#include "screens/Popup_Chest.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "profile/Chests.h"
#include "screens/UiChestItem.h"
#include "ui/UiShowHide.h"

REGISTER_COMPONENT(Popup_Chest);

Popup_Chest* Popup_Chest::Setup(const Oro::Model::Reward& reward, const std::string&,
                                std::function<void()> onPaid) {
  reward_ = reward;
  onPaid_ = std::move(onPaid);
  ready_ = true;
  return this;
}

void Popup_Chest::Awake() {
  if (button) button->onClick.Add(*this, [this] { Open(); });
}

void Popup_Chest::Start() {
  if (!ready_) engine::Log::Error("[Popup_Chest] Opened without a reward; it pays nothing");
  Brevon::UiShowHide::ShowAll(*transform());
}

void Popup_Chest::Back() {
  // Without a reward the chest can never pay, so it must stay closable.
  if (paid_ || !ready_) GameState::Back();
}

void Popup_Chest::Open() {
  if (paid_ || !ready_) return;
  // Set before paying, so a further tap during the closing delay cannot pay again; it also lets
  // the delayed Back through.
  paid_ = true;
  if (hint) hint->SetActive(false);
  const auto result = Oro::Chests::PayChest(reward_, "chestPopUp");
  if (onPaid_) onPaid_();
  if (button) {
    UiChestItem::ShowOpened(*button->gameObject(), button.get(), animator.get(), result);
  }
  DelayCall(kCloseDelay, [this] { Back(); });
}

Brevon::BotTap Popup_Chest::BotAnswer(const Brevon::BotWishes&) {
  return {button.get()};
}
