#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

// One injected input event, as platform events, bots and tests hand it to Input.
struct InputEvent {
  enum class Kind { PointerPress, PointerMove, PointerRelease, KeyPress, KeyRelease, Scroll, Text };

  Kind kind = Kind::PointerMove;
  // Pointer position, or scroll notches.
  glm::vec2 point{0.0f};
  KeyCode key = KeyCode::Escape;
  std::string text;

  static InputEvent Pointer(Kind kind, glm::vec2 point) {
    InputEvent event;
    event.kind = kind;
    event.point = point;
    return event;
  }
  static InputEvent Key(Kind kind, KeyCode key) {
    InputEvent event;
    event.kind = kind;
    event.key = key;
    return event;
  }
  static InputEvent Typed(std::string text) {
    InputEvent event;
    event.kind = Kind::Text;
    event.text = std::move(text);
    return event;
  }
};

}  // namespace engine
