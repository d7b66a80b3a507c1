/*
 * Keeps one level run's record in an app module, so it outlives screens. Reset clears it before a
 * run; Finished rolls its payout.
 */
#include "flow/PlayInfo.h"

#include "engine/core/App.h"

namespace Oro {

PlayInfo::State& PlayInfo::state() {
  return engine::App::Get().Module<State>();
}

void PlayInfo::Reset() {
  State& info = state();
  info.stats = {};
  info.level = {};
  info.player = {};
  info.reward = {};
  info.onLeave.Clear();
  info.onLosing.Clear();
  info.heroId = 0;
  info.foodId = 0;
  info.result = {};
}

void PlayInfo::Finished() {
  State& info = state();
  Result& result = info.result;
  const bool caughtFood = result.grabFoods > 0;
  // Foods advance in groups of four, the fourth being the bonus level: index 0, 1 or 2.
  const int foodIndex = caughtFood ? info.foodId % 4 - 1 : -1;
  result.reward = Rewards::GetResult(info.level.reward, foodIndex);
  // A bonus level (foodId 0) takes the else branch, keeping its rolled and collected gems though
  // no food was caught.
  if (info.foodId > 0 && !caughtFood) {
    result.reward.gems = 0;
  } else {
    result.reward.gems += result.grabGems;
  }
  result.reward.keys = info.level.keys;
}

}  // namespace Oro
