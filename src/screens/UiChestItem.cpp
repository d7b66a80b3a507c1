/*
 * Opens a board chest on a tap and shows its payout. Setup binds the tap to Open, which asks
 * Oro::Chests for a result; without one nothing changes and the chest can be tapped again.
 * ShowOpened is static and skips null parts, so a chest that is not a UiChestItem can use it too.
 */
#include "screens/UiChestItem.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/AudioManager.h"
#include "profile/Chests.h"
#include "ui/UiCelebration.h"
#include "world/Factory.h"

REGISTER_COMPONENT(UiChestItem);

namespace {

// A hero with 50 gems reads "HERO!" above "+50", a hero alone "HERO!", and 50 gems alone "+50".
std::string PayoutText(const Oro::Rewards::Result& result) {
  if (result.hero > 0) return result.gems > 0 ? "HERO!\n+" + std::to_string(result.gems) : "HERO!";
  return "+" + std::to_string(result.gems);
}

}  // namespace

UiChestItem* UiChestItem::Setup(std::function<void()> onOpen) {
  onOpen_ = std::move(onOpen);
  if (button) button->onClick.Add(*this, [this] { Open(); });
  return this;
}

void UiChestItem::Open() {
  const auto result = Oro::Chests::OpenBoardChest();
  if (!result) return;
  ShowOpened(*gameObject(), button.get(), animator.get(), rewardLabel.get(), *result);
  // Called last, when the chest already shows as opened.
  if (onOpen_) onOpen_();
}

void UiChestItem::ShowOpened(engine::GameObject& chest, engine::Button* button,
                             Brevon::SimpleAnimation* animator, engine::Text* rewardLabel,
                             const Oro::Rewards::Result& result) {
  if (button) button->interactable = false;
  if (animator) animator->PlayById(1, false);
  if (rewardLabel) {
    rewardLabel->text = PayoutText(result);
    rewardLabel->gameObject()->SetActive(true);
  }
  if (auto* celebration = chest.GetComponent<Brevon::UiCelebration>()) celebration->Play();
  Brevon::AudioManager::PlaySound(Oro::Factory::Sounds().unlockChest, 1);
}
