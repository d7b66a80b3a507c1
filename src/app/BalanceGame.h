#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/LevelRun.h"
#include "app/SkillProfile.h"

// One run of the balancing report: boots a fresh game headless, plays one level on the
// virtual clock with a bot player of one skill and returns what the run came to.
class BalanceGame {
 public:
  struct Task {
    int level = 1;
    int skill = 0;
    std::uint32_t seed = 0;
  };

  // "level,skill,seed,result,time,knockbacks,revive_offers,gems,gems_on_road,food,keys"
  static constexpr const char* kHeader =
      "level,skill,seed,result,time,knockbacks,revive_offers,gems,gems_on_road,food,keys";

  // Nothing when the game does not boot.
  static std::optional<LevelRun::Outcome> Play(const Task& task, const SkillProfile& skill);
  static std::string Row(const Task& task, const SkillProfile& skill,
                         const LevelRun::Outcome& outcome);
};
