#pragma once

#include <bitset>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/AppModule.h"
#include "engine/input/KeyCode.h"

namespace engine {

// The keyboard, pointer and screen of one App, read through Input: this frame's state and
// what arrived for the next. A new App starts with nothing held on a 720x1280 screen.
struct InputState : AppModule {
  using Keys = std::bitset<static_cast<size_t>(KeyCode::Count)>;
  Keys keysDown;
  Keys keysHeld;
  Keys keysPressed;
  Keys keysReleased;

  bool pointerDown = false;
  bool pointerUp = false;
  bool pointerHeld = false;
  bool pointerPressed = false;
  bool pointerReleased = false;
  // Whether the last press or release injected was a press.
  bool pointerEndsHeld = false;
  glm::vec2 pointerPosition{0.0f};
  glm::vec2 pendingPosition{0.0f};
  glm::vec2 pointerDelta{0.0f};
  glm::vec2 scrollDelta{0.0f};
  glm::vec2 pendingScroll{0.0f};
  std::string inputString;
  std::string pendingText;

  int screenWidth = 720;
  int screenHeight = 1280;
  float screenDpi = 320.0f;
};

}  // namespace engine
