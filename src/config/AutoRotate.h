#pragma once

#include <glm/glm.hpp>

#include "framework/Base.h"

namespace Infrastructure::Mono {

// Spins its object every frame by `rotation` degrees per second about the axes of `space`.
class AutoRotate : public Brevon::Base {
 public:
  enum class Space { World = 0, Self = 1 };

  Space space = Space::Self;
  glm::vec3 rotation{0.0f};

  template <class F>
  void Fields(F& f) {
    f("space", space);
    f("rotation", rotation);
  }

  void Update() override;
};

}  // namespace Infrastructure::Mono
