#include "screens/State_Main.h"

#include <glm/glm.hpp>
#include <string>

#include "config/OroConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "flow/PlayInfo.h"
#include "flow/Rewards.h"
#include "profile/OroProfile.h"
#include "profile/Profile.h"
#include "ui/UiShowHide.h"
#include "world/Factory.h"
#include "world/PlayGround.h"

REGISTER_COMPONENT(State_Main);

void State_Main::Start() {
  ResetLevelModel();
  PlayGround::Instance().Load();
  Brevon::UiShowHide::ShowAll(*transform());
}

void State_Main::ResetLevelModel() {
  ResetLevelModel(Infrastructure::Profile::Level());
}

void State_Main::ResetLevelModel(int levelNumber) {
  using Oro::PlayInfo;
  PlayInfo::Reset();
  PlayInfo::heroId() = Oro::Profile::Hero();
  auto& level = PlayInfo::level();
  level.number = levelNumber;
  if (const auto config = Oro::Factory::Levels::Get(levelNumber)) level.segments = config->segments;
  if (Oro::Profile::IsFoodFull()) {
    level.theme = 0;
    PlayInfo::foodId() = 0;
    level.name = "GEM RUSH";
    level.comboCount = 0;
    return;
  }
  const auto& gameplay = Oro::Config::Gameplay();
  const auto& levelEnds = Oro::Config::Rewards().levelEnds;
  level.theme = 1;
  PlayInfo::foodId() = Oro::Profile::Foods();
  level.name = "Level " + std::to_string(levelNumber);
  level.keys = level.number <= 1 ? 1 : Oro::Rewards::GetRandom(levelEnds.chanceKeys);
  level.reward = levelEnds;
  level.comboCount = gameplay.comboCount;
  const float base = gameplay.foodSpeed.x;
  level.foodSpeed.x = base + base * static_cast<float>(Oro::Profile::Skill()) / 1000.0f;
  if (level.number <= 1) level.foodSpeed *= 0.8f;
  level.foodSpeed = glm::max(level.foodSpeed, glm::vec2(1.0f));
}
