#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

// Turns its object about y by a fixed angle every frame.
class Spinner : public engine::Component {
 public:
  static constexpr float kRadiansPerFrame = 0.05f;

  void Update() override {
    const glm::quat step = glm::angleAxis(kRadiansPerFrame, glm::vec3(0, 1, 0));
    transform()->SetLocalRotation(step * transform()->localRotation());
  }
};
