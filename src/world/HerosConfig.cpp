#include "world/HerosConfig.h"

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace Oro {

std::shared_ptr<HerosConfig> HerosConfig::LoadFromFile(const std::filesystem::path& file) {
  const auto text = engine::AtomicFile::Read(file);
  if (!text) return nullptr;
  auto set = std::make_shared<HerosConfig>();
  try {
    engine::JsonUtility::FromJsonOverwrite(*text, *set);
  } catch (const std::exception& error) {
    engine::Log::Error("Hero set " + file.string() +
                       " cannot be read, it has no heroes: " + error.what());
  }
  return set;
}

}  // namespace Oro
