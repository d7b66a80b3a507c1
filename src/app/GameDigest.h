#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// The game state a recording checks every second, kept whole so that a difference can be
// named: the screens, the player profile, the hero's position, shape and state, and the
// run's result record.
class GameDigest {
 public:
  // {"screens", "profile" (null before it exists), "hero" (a line, "none" without a hero),
  // "result"}.
  static nlohmann::ordered_json Take();
  // "<part>: recorded <a>, replayed <b>" for the first part that differs; nullopt when none.
  static std::optional<std::string> Difference(const nlohmann::ordered_json& recorded,
                                               const nlohmann::ordered_json& replayed);
};
