#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "config/OroModel.h"

namespace Oro {

// The records of one level run.
struct Info {
  // Run counters; only availableGems is written during play.
  struct Stats {
    int startScore = 0;
    int grabbedScore = 0;
    int startGems = 0;
    int grabbedGems = 0;
    int availableGems = 0;
    int startCoins = 0;
    int grabbedCoins = 0;
    int startKeys = 0;
    int grabbedKeys = 0;

    int TotalScore() const { return startScore + grabbedScore; }
    int TotalGems() const { return startGems + grabbedGems; }
    int TotalCoins() const { return startCoins + grabbedCoins; }
    int TotalKeys() const { return startKeys + grabbedKeys; }
  };

  // The level being prepared, played or paid out.
  struct Level {
    // Which set of ad places the level uses.
    enum class Mode { Campaign = 0, Bonus = 1, Challenging = 2 };

    // "Level N", or "GEM RUSH" on a bonus level.
    std::string name;
    // Keys paid at the end; a positive value also places a key on the road.
    int keys = 0;
    // Road theme of every piece: 1 on normal levels, 0 on bonus levels.
    int theme = 0;
    // Combo length that makes the hero immortal; 0 switches combos off.
    int comboCount = 0;
    // Road segment ids in road order.
    std::vector<int> segments;
    // Food speed in units per second: x at the road's start, y at its end.
    glm::vec2 foodSpeed{1.0f, 1.0f};
    Model::Reward reward;
    Mode mode = Mode::Campaign;
    int number = 0;
  };

  struct Player {};
  struct Reward {};
};

}  // namespace Oro
