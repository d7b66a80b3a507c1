#pragma once

#include "framework/Base.h"

// A trigger past an obstacle: the hero passing it hides the illusion and counts a combo step.
class ObstacleRuller : public Brevon::Base {
 public:
  bool addCombo = true;

  template <class F>
  void Fields(F& f) {
    f("addCombo", addCombo);
  }

  void OnTriggerEnter(engine::Collider& other) override;
};
