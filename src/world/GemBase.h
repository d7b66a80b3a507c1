#pragma once

#include "framework/Base.h"

// The root of a gem: counts itself into the run's available gems when it comes alive.
class GemBase : public Brevon::Base {
 public:
  template <class F>
  void Fields(F& /*f*/) {}

  void Awake() override;
};
