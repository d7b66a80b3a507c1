#pragma once

#include <glm/glm.hpp>

#include "framework/Base.h"

// Turns the primary pointer's vertical movement of each frame into the hero's size change:
// one inch up adds the gameplay scale factor to the hero's height.
class PlayerController : public Brevon::Base {
 public:
  // The pointer position of the previous frame in screen pixels; a negative z: none yet.
  glm::vec3 pivot{0.0f, 0.0f, -1.0f};

  // The size change requested in this frame.
  float Value() const { return value_; }

  void Update() override;

 private:
  float DotsPerInch();

  float value_ = 0;
  bool densityWarned_ = false;
};
