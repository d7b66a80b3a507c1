#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Oro {

// A level description asset of "Game/Levels/": the road segment ids in road order.
struct LevelConfig : public engine::Asset {
  static constexpr std::array<std::string_view, 1> kExtensions{".json"};
  // The level in `file`; an empty one, with an error logged, when the text is malformed.
  static std::shared_ptr<LevelConfig> LoadFromFile(const std::filesystem::path& file);
  // A level whose file is missing: no segments, and the problem.
  static std::shared_ptr<LevelConfig> Missing(std::string file, int id, std::string problem);

  std::vector<int> segments;

  // The numeric id of the level's file, or -1 when it has none.
  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }
  // The file the level was read from.
  const std::string& file() const { return file_; }
  // What was wrong with the file when it was read (malformed, a misfit segment, missing); the
  // level is then not played as it stands.
  const std::vector<std::string>& problems() const { return problems_; }

  template <class F>
  void Fields(F& f) {
    f("segments", segments);
  }

 private:
  int id_ = -1;
  std::string file_;
  std::vector<std::string> problems_;
};

}  // namespace Oro
