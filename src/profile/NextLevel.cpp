/*
 * Resets the run record and fills it from the profile, the level catalogue and the configuration.
 * A full food count takes the short gem-rush path, which returns before keys, reward and speed are
 * set.
 */
#include "profile/NextLevel.h"

#include <glm/glm.hpp>
#include <string>

#include "config/OroConfig.h"
#include "flow/PlayInfo.h"
#include "flow/Rewards.h"
#include "profile/OroProfile.h"
#include "profile/Profile.h"
#include "world/Factory.h"

namespace Oro {

void NextLevel::Prepare() {
  Prepare(Infrastructure::Profile::Level());
}

void NextLevel::Prepare(int levelNumber) {
  PlayInfo::Reset();
  PlayInfo::heroId() = Profile::Hero();
  auto& level = PlayInfo::level();
  level.number = levelNumber;
  if (const auto config = Factory::Levels::Playable(levelNumber)) level.segments = config->segments;
  if (Profile::IsFoodFull()) {
    level.theme = 0;
    PlayInfo::foodId() = 0;
    level.name = "GEM RUSH";
    level.comboCount = 0;
    return;
  }
  const auto& gameplay = Config::Gameplay();
  const auto& levelEnds = Config::Rewards().levelEnds;
  level.theme = Factory::Levels::kTheme;
  PlayInfo::foodId() = Profile::Foods();
  level.name = "Level " + std::to_string(levelNumber);
  level.keys = level.number <= 1 ? 1 : Rewards::GetRandom(levelEnds.chanceKeys);
  level.reward = levelEnds;
  level.comboCount = gameplay.comboCount;
  const float base = gameplay.foodSpeed.x;
  // Skill counts in thousandths of the base speed: base 5 and skill 100 give 5.5, skill -100 gives
  // 4.5.
  level.foodSpeed.x = base + base * static_cast<float>(Profile::Skill()) / 1000.0f;
  if (level.number <= 1) level.foodSpeed *= 0.8f;
  // Comes last, so neither a low skill nor the first level's 0.8 factor takes either component
  // below 1.
  level.foodSpeed = glm::max(level.foodSpeed, glm::vec2(1.0f));
}

}  // namespace Oro
