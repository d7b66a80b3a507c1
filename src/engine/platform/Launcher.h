#pragma once

#include <string_view>

namespace engine {

// Starts the game inside a running App: the start-up hooks around loading the first scene.
class Launcher {
 public:
  static constexpr std::string_view kFirstScene = "Scenes/Main";

  // False when the first scene could not be loaded.
  static bool Boot(std::string_view firstScene = kFirstScene);
};

}  // namespace engine
