#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "flow/GameState.h"

// Opens the game's popups by type name, for tools that name screens in text (the driver).
class ScreenOpener {
 public:
  // The opened popup, or null when no popup has that name.
  static Brevon::GameState* OpenPopup(std::string_view typeName);
  static std::vector<std::string> Names();
};
