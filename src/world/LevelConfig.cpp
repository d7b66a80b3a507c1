#include "world/LevelConfig.h"

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace Oro {

std::shared_ptr<LevelConfig> LevelConfig::LoadFromFile(const std::filesystem::path& file) {
  const auto text = engine::AtomicFile::Read(file);
  if (!text) return nullptr;
  auto level = std::make_shared<LevelConfig>();
  try {
    engine::JsonUtility::FromJsonOverwrite(*text, *level);
  } catch (const std::exception& error) {
    engine::Log::Error("Level " + file.string() +
                       " cannot be read, it has no segments: " + error.what());
  }
  return level;
}

}  // namespace Oro
