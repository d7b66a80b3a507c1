#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Oro {

// A level description asset of "Game/Levels/": the road segment ids in road order.
struct LevelConfig : public engine::Asset {
  static constexpr std::array<std::string_view, 1> kExtensions{".json"};
  // The level in `file`; an empty one, with an error logged, when the text is malformed.
  static std::shared_ptr<LevelConfig> LoadFromFile(const std::filesystem::path& file);

  std::vector<int> segments;

  // The numeric id of the level's file, or -1 when it has none.
  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }

  template <class F>
  void Fields(F& f) {
    f("segments", segments);
  }

 private:
  int id_ = -1;
};

}  // namespace Oro
