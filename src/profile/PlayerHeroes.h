#pragma once

#include <vector>

#include "flow/Rewards.h"

namespace Oro {

// The heroes as the reward rolls see them: the hero catalogue's sets and the player's heroes.
class PlayerHeroes : public Rewards::IHeroes {
 public:
  std::vector<Rewards::HeroSet> HeroSets() const override;
  bool OwnsHero(int id) const override;
};

}  // namespace Oro
