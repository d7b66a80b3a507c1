#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/BalanceGame.h"
#include "app/SkillProfile.h"

// `oro --headless --balance LEVELS`: plays every level of LEVELS `runs` times (seeds seed,
// seed + 1, ...) with each bot player of Configs/BalanceConfig, spread over `jobs` worker
// processes (each game keeps its state in its App, so a worker plays its share one fresh
// game after another), and writes one row a run to OUT/balance.csv in level, skill and seed
// order. A line on standard error tells the levels done and the time left.
class BalanceRun {
 public:
  struct Options {
    int firstLevel = 1;
    int lastLevel = 1;
    int runs = 20;
    std::uint32_t seed = 1;
    std::filesystem::path out;
    // Worker processes; 0 for one per processor this process may run on.
    int jobs = 0;
  };

  // "N" or "N-M" with 1 <= N <= M; nothing when the text is neither.
  static std::optional<std::pair<int, int>> ParseLevels(const std::string& text);
  // Exit code: 0 when every run was played and the file written.
  static int Run(const Options& options);

 private:
  static std::vector<BalanceGame::Task> Tasks(const Options& options, int skills);
};
