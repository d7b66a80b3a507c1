#pragma once

#include <glm/glm.hpp>

#include "framework/Base.h"

// Spins its transform by `rotation` degrees per second of game time about its own axes, so it
// stands still while the game is paused.
class AutoRotate : public Brevon::Base {
 public:
  glm::vec3 rotation{0.0f};

  template <class F>
  void Fields(F& f) {
    f("rotation", rotation);
  }

  void Update() override;
};
