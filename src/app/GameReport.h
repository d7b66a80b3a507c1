#pragma once

#include <nlohmann/json.hpp>

// The game's state as the driver answers it: screens, the player profile, the level run.
class GameReport {
 public:
  // {"state": type or null, "popups": [types, top first]}.
  static nlohmann::ordered_json Screens();
  // {"level", "gems", "keys", "food", "skill", "hero", "heroes", "session"}; throws
  // DriverError before the profile exists.
  static nlohmann::ordered_json Profile();
  // {"level": {...}, "result": {...}} of the run being prepared, played or paid out.
  static nlohmann::ordered_json Play();
};
