/*
 * Registers the game's own record type with the shared profile and adds the hero, level and key
 * rules on top of it. Initialize has to run before Data is used, or the game's fields go to a
 * throwaway record.
 */
#include "profile/OroProfile.h"

#include <algorithm>

#include "config/OroConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Startup.h"

STARTUP_HOOK(AfterSceneLoad, Oro::Profile::Initialize);

namespace Oro {

void Profile::Initialize() {
  SetDataType<ProfileModel>();
}

ProfileModel& Profile::Data() {
  if (auto* model = GetData<ProfileModel>()) return *model;
  // Only when Initialize has not run; the game's fields then live nowhere.
  engine::Log::Error(std::string(kLogName) + "The live record is not a ProfileModel");
  static ProfileModel detached;
  // Cleared on every call, so values written to it are gone at the next access.
  detached = ProfileModel{};
  return detached;
}

void Profile::SetLevel(int level) {
  Infrastructure::Profile::SetLevel(std::clamp(level, 1, kMaxLevel));
}

void Profile::SetKeys(int keys) {
  data().keys = std::clamp(keys, 0, kMaxKeys);
}

bool Profile::HasHero(int id) {
  const auto& heros = Data().heros;
  return std::find(heros.begin(), heros.end(), id) != heros.end();
}

void Profile::AddHero(int id) {
  if (!HasHero(id)) Data().heros.push_back(id);
}

void Profile::StartFirstSession() {
  // Later sessions return here, so the preset is granted only once.
  if (!IsFirstSession()) return;
  const auto& preset = Config::ProfilePreset();
  SetLevel(1);
  SetSessions(1);
  EarnGems(preset.gems, "FirstSession", "preset");
  SetFoods(preset.foodId);
  SetHero(preset.heroId);
  AddHero(preset.heroId);
}

}  // namespace Oro
