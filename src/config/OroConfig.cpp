/*
 * Loads and stores the game's dynamic model, and forwards advert places to the infrastructure
 * configuration, which owns them.
 */
#include "config/OroConfig.h"

#include "config/DynamicModelText.h"
#include "config/InfrastructureConfig.h"

namespace Oro {

Infrastructure::Model::AdPlaces& Config::AdPlaces() {
  return Infrastructure::Config::AdPlaces();
}

void Config::Save() {
  SaveData(DynamicData());
}

void Config::Save(std::string_view json) {
  // Gameplay values out of range are put back during this replacement, before anything is stored.
  if (Brevon::ReplaceFromText(json, DynamicData())) Save();
}

void Config::OnInitialize() {
  dynamicModel = LoadData(dynamicModel);
}

}  // namespace Oro
