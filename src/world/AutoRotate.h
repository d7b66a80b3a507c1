#pragma once

#include <glm/glm.hpp>

#include "framework/Base.h"

// Spins its transform by `rotation` degrees about its own axes every frame.
class AutoRotate : public Brevon::Base {
 public:
  glm::vec3 rotation{0.0f};

  template <class F>
  void Fields(F& f) {
    f("rotation", rotation);
  }

  void Update() override;
};
