/*
 * Turns a chest's result into an icon, a backdrop and a short text.
 */
#include "screens/UiChestReward.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "world/Factory.h"

REGISTER_COMPONENT(UiChestReward);

void UiChestReward::Show(const Oro::Rewards::Result& result) {
  const auto* hero = result.hero > 0 ? Oro::Factory::Heros::GetVisual(result.hero) : nullptr;
  const bool paid = result.gems > 0 || hero;
  if (icon) {
    if (hero) icon->sprite = hero->sprite;
    icon->gameObject()->SetActive(paid);
  }
  if (heroBack) heroBack->SetActive(hero != nullptr);
  if (!amount) return;
  // Gems take precedence: 50 gems with a hero read "+50" beside the hero's face.
  amount->text = result.gems > 0 ? "+" + std::to_string(result.gems) : hero ? kNewHero : kEmpty;
}
