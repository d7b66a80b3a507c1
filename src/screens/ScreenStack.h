#pragma once

#include <algorithm>

#include "flow/GameManager.h"

// Which screens are still on the manager's stacks: a closing screen has left them at once and
// ignores its controls while its hide transition runs.
class ScreenStack {
 public:
  static bool IsOpen(const Brevon::GameState* screen) {
    if (!screen) return false;
    if (screen == Brevon::GameManager::CurrentState()) return true;
    const auto popups = Brevon::GameManager::stateStack();
    return std::find(popups.begin(), popups.end(), screen) != popups.end();
  }
};
