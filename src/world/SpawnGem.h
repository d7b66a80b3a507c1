#pragma once

#include "framework/Base.h"

// Places a gem on its first frame and counts it into the run's total.
class SpawnGem : public Brevon::Base {
 public:
  template <class F>
  void Fields(F& /*f*/) {}

  void Start() override;
};
