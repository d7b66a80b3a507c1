/*
 * Turns a wanted height into pointer presses and moves, spread over frames.
 */
#include "app/ShapeDrag.h"

#include <algorithm>

#include "config/OroConfig.h"
#include "engine/input/Input.h"

void ShapeDrag::Steer(float height, float target, float deltaTime) {
  using engine::Input;
  // The first frame only presses; moves begin on the next.
  if (!pressed_) {
    position_ = glm::vec2(Input::screenWidth(), Input::screenHeight()) * 0.5f;
    Input::PointerPress(position_);
    pressed_ = true;
    return;
  }
  const float scaleFactor = std::max(Oro::Config::Gameplay().scaleFactor, 1e-3f);
  const float maxInches = kMaxInchesPerSecond * deltaTime;
  // With scaleFactor 2, going from height 1 to 2 needs 0.5 inch, but a frame of 1/60 second allows
  // only 0.1.
  const float inches = std::clamp((target - height) / scaleFactor, -maxInches, maxInches);
  position_.y += inches * Input::screenDpi();
  if (position_.y < 0 || position_.y > Input::screenHeight()) {
    // Off the screen's edge: lift the finger and put it down again in the middle.
    Release();
    return;
  }
  Input::PointerMove(position_);
}

void ShapeDrag::Release() {
  if (!pressed_) return;
  engine::Input::PointerRelease(position_);
  pressed_ = false;
}
