#pragma once

#include <functional>

#include "flow/Info.h"
#include "flow/Rewards.h"

namespace Oro {

// The record of the level run being prepared, played or paid out; it outlives the screens.
class PlayInfo {
 public:
  using Exit = std::function<void()>;
  using Answer = std::function<void(bool)>;

  struct Result {
    // Gems placed on the road.
    int totalGems = 0;
    int grabGems = 0;
    int grabFoods = 0;
    // The hero's current combo count.
    int combo = 0;
    // The level-end reward; all zero until Finished.
    Rewards::Result reward;
  };

  static Info::Stats stats;
  static Info::Level level;
  static Info::Player player;
  static Info::Reward reward;
  static std::function<void(Answer)> onLeave;
  static std::function<void(Answer)> onLosing;
  // Called by the playing state with its exit action when the hero has lost.
  static std::function<void(Exit)> onLosed;
  // Called by the playing state with its exit action when the hero has finished.
  static std::function<void(Exit)> onWin;
  static int heroId;
  // The food to build; 0 on a bonus level.
  static int foodId;
  static Result result;

  // Every field back to its initial value.
  static void Reset();
  // Rolls result.reward for a won level: the level's reward with the caught food's extra
  // gems, plus the collected gems, and the level's keys; no gems when the food escaped.
  static void Finished();
};

}  // namespace Oro
