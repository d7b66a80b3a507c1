#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "config/OroModel.h"
#include "engine/core/AppModule.h"

namespace Oro {

// Rolls a reward model into gems, keys and a hero, through the engine's seedable random source.
class Rewards {
 public:
  struct Result {
    int gems = 0;
    int keys = 0;
    int hero = 0;

    // Gems or a hero; keys alone do not count.
    bool exist() const { return gems > 0 || hero > 0; }
  };

  // One hero set of the hero catalogue; the hero of index j in set s has id 9 * s + j.
  struct HeroSet {
    bool fromChest = false;
    int heroCount = 0;
  };

  static constexpr int kHeroIdStep = 9;

  // The hero catalogue's sets in order; installed by the hero factory, none until then.
  static std::function<std::vector<HeroSet>()>& heroSets() { return state().heroSets; }
  // Whether the player owns a hero; installed by the game profile, none owned until then.
  static std::function<bool(int)>& ownsHero() { return state().ownsHero; }

  // With param.x percent chance a value from param.y to param.z inclusive, else 0.
  static int GetRandom(glm::ivec3 param);
  // With param.x + 1 percent chance a chest hero the player does not own yet, else 0.
  static int GetHero(glm::ivec3 param);
  // Gems, keys and hero of the model, plus the food's extra gems for a valid foodIndex.
  static Result GetResult(const Model::Reward& model, int foodIndex);

 private:
  static std::vector<int> MissingChestHeroes();
  struct State : engine::AppModule {
    std::function<std::vector<HeroSet>()> heroSets;
    std::function<bool(int)> ownsHero;
  };
  static State& state();
};

}  // namespace Oro
