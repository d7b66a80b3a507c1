/*
 * Keeps the debug switch in PlayerPrefs, apart from the dynamic model, which goes through SaveData
 * and LoadData.
 */
#include "config/InfrastructureConfig.h"

#include "config/DynamicModelText.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/Console.h"

namespace Infrastructure {

bool Config::DebugMode() {
  return engine::PlayerPrefs::GetInt(kDebugModeKey, 0) > 0;
}

void Config::SetDebugMode(bool on) {
  engine::PlayerPrefs::SetInt(kDebugModeKey, on ? 1 : 0);
  Brevon::Console::SetEnabled(on);
}

void Config::Save() {
  SaveData(DynamicData());
}

void Config::Save(std::string_view json) {
  // The text "{}" passes the length check, so it resets the model to its defaults and saves that.
  if (Brevon::ReplaceFromText(json, DynamicData())) Save();
}

void Config::OnInitialize() {
  dynamicModel = LoadData(dynamicModel);
  if (DebugMode()) Brevon::Console::SetEnabled(true);
}

}  // namespace Infrastructure
