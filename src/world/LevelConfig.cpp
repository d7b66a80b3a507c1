/*
 * Fills level records by two routes, from a JSON file or as an empty level carrying one problem.
 */
#include "world/LevelConfig.h"

#include "engine/assets/LoadJsonRecord.h"

namespace Oro {

std::shared_ptr<LevelConfig> LevelConfig::LoadFromFile(const std::filesystem::path& file) {
  std::vector<std::string> problems;
  auto level = engine::LoadJsonRecord<LevelConfig>(file, "Level", "it has no segments", &problems);
  if (!level) return nullptr;
  level->file_ = file.string();
  // Problems travel with the returned level, while a load that gives nothing returns null above.
  level->problems_ = std::move(problems);
  return level;
}

std::shared_ptr<LevelConfig> LevelConfig::Missing(std::string file, int id, std::string problem) {
  auto level = std::make_shared<LevelConfig>();
  level->file_ = std::move(file);
  level->id_ = id;
  level->problems_.push_back(std::move(problem));
  return level;
}

}  // namespace Oro
