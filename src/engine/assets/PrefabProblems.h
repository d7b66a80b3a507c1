#pragma once

#include <set>
#include <string>

#include "engine/core/AppModule.h"

namespace engine {

// Problems of prefab files, logged as errors once per game: a template built at every level
// names each bad field once, not at every build.
class PrefabProblems {
 public:
  // Logs `line` unless this game has logged the same line already.
  static void Report(const std::string& line) { Report(line, line); }
  // Logs `line` unless this game has logged a line under `key` already.
  static void Report(std::string key, const std::string& line);

 private:
  struct State : AppModule {
    std::set<std::string, std::less<>> reported;
  };
  static State& state();
};

}  // namespace engine
