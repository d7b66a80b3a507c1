/*
 * Loads a level through the shared JSON loader; the id is not set here.
 */
#include "world/LevelConfig.h"

#include "engine/assets/LoadJsonRecord.h"

namespace Oro {

std::shared_ptr<LevelConfig> LevelConfig::LoadFromFile(const std::filesystem::path& file) {
  return engine::LoadJsonRecord<LevelConfig>(file, "Level", "it has no segments");
}

}  // namespace Oro
