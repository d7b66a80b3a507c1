#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

// A stored object tree: a JSON node with name, active, layer, transform or rect, components,
// children, and nested prefab instances ({"prefab": "Game/Parts/Wall", ...}).
class Prefab : public Asset {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions{".json"};
  static std::shared_ptr<Prefab> LoadFromFile(const std::filesystem::path& file);
  // A tree made in code; `path` names the file it comes from in problem lines.
  static std::shared_ptr<Prefab> FromJson(nlohmann::ordered_json root, std::string path);

  const nlohmann::ordered_json& root() const { return root_; }
  // The name of the root object.
  std::string rootName() const;

 private:
  nlohmann::ordered_json root_;
};

}  // namespace engine
