#include "flow/PlayInfo.h"

namespace Oro {

Info::Stats PlayInfo::stats;
Info::Level PlayInfo::level;
Info::Player PlayInfo::player;
Info::Reward PlayInfo::reward;
std::function<void(PlayInfo::Answer)> PlayInfo::onLeave;
std::function<void(PlayInfo::Answer)> PlayInfo::onLosing;
std::function<void(PlayInfo::Exit)> PlayInfo::onLosed;
std::function<void(PlayInfo::Exit)> PlayInfo::onWin;
int PlayInfo::heroId = 0;
int PlayInfo::foodId = 0;
PlayInfo::Result PlayInfo::result;

void PlayInfo::Reset() {
  stats = {};
  level = {};
  player = {};
  reward = {};
  onLeave = nullptr;
  onLosing = nullptr;
  onLosed = nullptr;
  onWin = nullptr;
  heroId = 0;
  foodId = 0;
  result = {};
}

void PlayInfo::Finished() {
  const bool caughtFood = result.grabFoods > 0;
  // Foods advance in groups of four, the fourth being the bonus level: index 0, 1 or 2.
  const int foodIndex = caughtFood ? foodId % 4 - 1 : -1;
  result.reward = Rewards::GetResult(level.reward, foodIndex);
  if (foodId > 0 && !caughtFood) {
    result.reward.gems = 0;
  } else {
    result.reward.gems += result.grabGems;
  }
  result.reward.keys = level.keys;
}

}  // namespace Oro
