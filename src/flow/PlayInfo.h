#pragma once

#include <functional>

#include "engine/core/AppModule.h"
#include "engine/core/Event.h"
#include "flow/Info.h"
#include "flow/Rewards.h"

namespace Oro {

// The record of the level run being prepared, played or paid out; it outlives the screens.
class PlayInfo {
 public:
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

  static Info::Stats& stats() { return state().stats; }
  static Info::Level& level() { return state().level; }
  static Info::Player& player() { return state().player; }
  static Info::Reward& reward() { return state().reward; }
  static engine::Event<Answer>& onLeave() { return state().onLeave; }
  static engine::Event<Answer>& onLosing() { return state().onLosing; }
  static int& heroId() { return state().heroId; }
  // The food to build; 0 on a bonus level.
  static int& foodId() { return state().foodId; }
  static Result& result() { return state().result; }

  // Every field back to its initial value.
  static void Reset();
  // Rolls result.reward for a won level: the level's reward with the caught food's extra
  // gems, plus the collected gems, and the level's keys; no gems when the food escaped.
  static void Finished();

 private:
  struct State : engine::AppModule {
    Info::Stats stats;
    Info::Level level;
    Info::Player player;
    Info::Reward reward;
    engine::Event<Answer> onLeave;
    engine::Event<Answer> onLosing;
    int heroId = 0;
    int foodId = 0;
    Result result;
  };
  static State& state();
};

}  // namespace Oro
