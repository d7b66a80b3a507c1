#pragma once

#include <string_view>

namespace engine {

// Replaces the scene: every root not kept across loads goes, and the objects of the scene
// file ({"objects": [prefab nodes]}) are built at the roots.
class SceneLoader {
 public:
  // False (with a log line) when the scene file is missing or malformed.
  static bool Load(std::string_view path);
};

}  // namespace engine
