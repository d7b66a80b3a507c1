#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "framework/Base.h"

// Marks the near face of an obstacle with the hero shapes that pass it: its local +Z runs
// along the road, through `depth` units of obstacle.
class ShapeGate : public Brevon::Base {
 public:
  // What kind of obstacle it is ("TallSlot", "LowBar", ...): the lessons remember kinds met.
  std::string kind;
  // The hero shapes s (height s, width 2 - s) that pass.
  float minShape = 0.3f;
  float maxShape = 1.7f;
  float depth = 0.5f;

  template <class F>
  void Fields(F& f) {
    f("kind", kind);
    f("minShape", minShape);
    f("maxShape", maxShape);
    f("depth", depth);
  }

  // The enabled gates, in order of enabling.
  static const std::vector<ShapeGate*>& all();

  bool Fits(float shape) const { return shape >= minShape && shape <= maxShape; }
  // How far a point lies along the road from the near face: negative before the gate.
  float Along(const glm::vec3& position) const;

  void OnEnable() override;
  void OnDisable() override;
};
