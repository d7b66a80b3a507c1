#pragma once

#include <glm/glm.hpp>

// A virtual finger: holds the primary pointer down and drags it vertically so that the
// player controller turns the drag into the wanted size change, at most as fast as a finger.
class ShapeDrag {
 public:
  // Inches per second a finger can travel.
  static constexpr float kMaxInchesPerSecond = 6;

  // Moves the finger for this frame so the hero's height heads from `height` to `target`.
  void Steer(float height, float target, float deltaTime);
  void Release();

 private:
  bool pressed_ = false;
  glm::vec2 position_{0.0f};
};
