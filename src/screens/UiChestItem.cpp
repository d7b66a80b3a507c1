/*
 * Opens a board chest on a tap and plays out what it paid. Open asks the chest model for a result,
 * passes it to ShowOpened for the visuals and sound, then tells the board through onOpen_.
 */
#include "screens/UiChestItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "framework/AudioManager.h"
#include "profile/Chests.h"
#include "screens/Popup_Rewards.h"
#include "screens/UiChestReward.h"
#include "ui/UiCelebration.h"
#include "world/Factory.h"

REGISTER_COMPONENT(UiChestItem);

UiChestItem* UiChestItem::Setup(std::function<void()> onOpen) {
  onOpen_ = std::move(onOpen);
  if (button) button->onClick.Add(*this, [this] { Open(); });
  return this;
}

void UiChestItem::Open() {
  const auto result = Oro::Chests::OpenBoardChest();
  // No result means nothing was opened: the button stays live and onOpen_ isn't called.
  if (!result) return;
  ShowOpened(*gameObject(), button.get(), animator.get(), *result);
  if (onOpen_) onOpen_();
}

void UiChestItem::ShowOpened(engine::GameObject& chest, engine::Button* button,
                             Brevon::SimpleAnimation* animator,
                             const Oro::Rewards::Result& result) {
  // Button and animator may be null, and the reward and celebration components are optional; each
  // missing part is simply left out.
  if (button) button->interactable = false;
  if (auto* reward = chest.GetComponent<UiChestReward>()) reward->Show(result);
  if (animator) animator->PlayById(kOpenAnimation, false);
  if (auto* celebration = chest.GetComponent<Brevon::UiCelebration>()) celebration->Play();
  if (auto* rewards = Brevon::GameManager::OpenPopup<Popup_Rewards>()) {
    rewards->Setup(result.gems, result.hero, kRewardsDelay);
  }
  Brevon::AudioManager::PlaySound(Oro::Factory::Sounds().unlockChest, 1);
}
