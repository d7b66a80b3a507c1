#include "engine/input/Input.h"

namespace engine {

void Input::PressKey(KeyCode key) { pressed_.set(Index(key)); }
void Input::ReleaseKey(KeyCode key) { released_.set(Index(key)); }

void Input::NewFrame() {
  down_ = pressed_ & ~held_;
  held_ |= pressed_;
  held_ &= ~released_;
  pressed_.reset();
  released_.reset();
}

void Input::Reset() { down_ = held_ = pressed_ = released_ = Keys(); }

}  // namespace engine
