#pragma once

#include <vector>

#include "app/SkillProfile.h"
#include "config/StaticConfig.h"

// The balancing run's bot players, Configs/BalanceConfig, in the order they are played. The same
// file holds the designer's targets (`targetBand`, `ramp`), which tools/balance/report.py reads.
class BalanceConfig : public Brevon::StaticConfig<BalanceConfig> {
 public:
  std::vector<SkillProfile> skills;

  template <class F>
  void Fields(F& f) {
    StaticConfigBase::Fields(f);
    f("skills", skills);
  }
};
