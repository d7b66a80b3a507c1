#include "screens/UiChestReward.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "world/Factory.h"

REGISTER_COMPONENT(UiChestReward);

void UiChestReward::Show(const Oro::Rewards::Result& result) {
  const auto* hero = result.hero > 0 ? Oro::Factory::Heros::GetVisual(result.hero) : nullptr;
  if (icon && hero) icon->sprite = hero->sprite;
  if (!amount) return;
  amount->text = result.gems > 0 ? "+" + std::to_string(result.gems) : hero ? kNewHero : "";
}
