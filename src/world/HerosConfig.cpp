/*
 * Loads a hero set through the shared JSON loader, supplying its name and empty-set wording.
 */
#include "world/HerosConfig.h"

#include "engine/assets/LoadJsonRecord.h"

namespace Oro {

std::shared_ptr<HerosConfig> HerosConfig::LoadFromFile(const std::filesystem::path& file) {
  return engine::LoadJsonRecord<HerosConfig>(file, "Hero set", "it has no heroes");
}

}  // namespace Oro
