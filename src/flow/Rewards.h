#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "config/OroModel.h"
#include "engine/core/Installed.h"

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

  // What the rolls need to know of the heroes; the game installs it at start-up.
  class IHeroes {
   public:
    virtual ~IHeroes() = default;
    // The hero catalogue's sets in order.
    virtual std::vector<HeroSet> HeroSets() const = 0;
    virtual bool OwnsHero(int id) const = 0;
  };
  using Heroes = engine::Installed<IHeroes>;

  // With param.x percent chance a value from param.y to param.z inclusive, else 0.
  static int GetRandom(glm::ivec3 param);
  // With param.x + 1 percent chance a chest hero the player does not own yet, else 0.
  static int GetHero(glm::ivec3 param);
  // Gems, keys and hero of the model, plus the food's extra gems for a valid foodIndex.
  static Result GetResult(const Model::Reward& model, int foodIndex);

 private:
  // Empty, so no chest hero, while no heroes are installed.
  static std::vector<int> MissingChestHeroes();
};

}  // namespace Oro
