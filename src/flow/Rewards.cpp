/*
 * Turns a reward model into gems, keys and a hero by independent rolls. Heroes come from chest
 * sets the player has not completed, as reported by the installed IHeroes.
 */
#include "flow/Rewards.h"

#include <algorithm>
#include <climits>

#include "engine/core/Random.h"

namespace Oro {

namespace {

// Uniform in [min, max], both ends included; min when the range is empty.
int RangeInclusive(int min, int max) {
  // The + 1 lets Range's exclusive upper end take in max; capping max first keeps the sum from
  // overflowing.
  return engine::Random::Range(min, std::min(max, INT_MAX - 1) + 1);
}

int RollPercent() {
  return engine::Random::Range(0, 100);
}

}  // namespace

int Rewards::GetRandom(glm::ivec3 param) {
  // With param.x = 30, rolls 0 to 29 pass, 30 in 100.
  if (RollPercent() >= param.x) return 0;
  return RangeInclusive(param.y, param.z);
}

int Rewards::GetHero(glm::ivec3 param) {
  if (RollPercent() > param.x) return 0;
  const auto candidates = MissingChestHeroes();
  if (candidates.empty()) return 0;
  const int pick = engine::Random::Range(0, INT_MAX);
  return candidates[static_cast<size_t>(pick) % candidates.size()];
}

Rewards::Result Rewards::GetResult(const Model::Reward& model, int foodIndex) {
  Result result;
  result.gems = GetRandom(model.chanceGems);
  result.keys = GetRandom(model.chanceKeys);
  result.hero = GetHero(model.chanceHero);
  if (foodIndex >= 0 && static_cast<size_t>(foodIndex) < model.foodGems.size()) {
    result.gems += model.foodGems[static_cast<size_t>(foodIndex)];
  }
  return result;
}

std::vector<int> Rewards::MissingChestHeroes() {
  std::vector<int> candidates;
  const IHeroes* heroes = Heroes::Find("[Rewards] No heroes are installed; chests give no hero");
  if (!heroes) return candidates;
  const auto sets = heroes->HeroSets();
  for (size_t set = 0; set < sets.size(); ++set) {
    if (!sets[set].fromChest) continue;
    for (int index = 0; index < sets[set].heroCount; ++index) {
      // Index 3 of set 2 gives 9 * 2 + 3 = 21; sets beyond nine heroes would overlap the next
      // set's ids.
      const int id = kHeroIdStep * static_cast<int>(set) + index;
      if (!heroes->OwnsHero(id)) candidates.push_back(id);
    }
  }
  return candidates;
}

}  // namespace Oro
