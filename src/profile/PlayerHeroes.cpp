/*
 * Passes set queries to the hero catalogue and ownership queries to the player's profile.
 */
#include "profile/PlayerHeroes.h"

#include "profile/OroProfile.h"
#include "world/Factory.h"

namespace Oro {

std::vector<Rewards::HeroSet> PlayerHeroes::HeroSets() const {
  return Factory::Heros::Sets();
}

bool PlayerHeroes::OwnsHero(int id) const {
  return Profile::HasHero(id);
}

}  // namespace Oro
