#include "engine/input/Input.h"

namespace engine {

void Input::PressKey(KeyCode key) {
  Inject(InputEvent::Key(InputEvent::Kind::KeyPress, key));
}
void Input::ReleaseKey(KeyCode key) {
  Inject(InputEvent::Key(InputEvent::Kind::KeyRelease, key));
}
void Input::PointerPress(glm::vec2 position) {
  Inject(InputEvent::Pointer(InputEvent::Kind::PointerPress, position));
}
void Input::PointerMove(glm::vec2 position) {
  Inject(InputEvent::Pointer(InputEvent::Kind::PointerMove, position));
}
void Input::PointerRelease(glm::vec2 position) {
  Inject(InputEvent::Pointer(InputEvent::Kind::PointerRelease, position));
}
void Input::Scroll(glm::vec2 notches) {
  Inject(InputEvent::Pointer(InputEvent::Kind::Scroll, notches));
}
void Input::TypeText(const std::string& text) {
  Inject(InputEvent::Typed(text));
}

void Input::Inject(const InputEvent& event) {
  if (held_) return;
  if (observer_) observer_(event);
  Replay(event);
}

void Input::Replay(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::KeyPress:
      keysPressed_.set(Index(event.key));
      break;
    case InputEvent::Kind::KeyRelease:
      keysReleased_.set(Index(event.key));
      break;
    case InputEvent::Kind::PointerPress:
      pointerPressed_ = true;
      pointerEndsHeld_ = true;
      pendingPosition_ = event.point;
      break;
    case InputEvent::Kind::PointerMove:
      pendingPosition_ = event.point;
      break;
    case InputEvent::Kind::PointerRelease:
      pointerReleased_ = true;
      pointerEndsHeld_ = false;
      pendingPosition_ = event.point;
      break;
    case InputEvent::Kind::Scroll:
      pendingScroll_ += event.point;
      break;
    case InputEvent::Kind::Text:
      pendingText_ += event.text;
      break;
  }
}

void Input::SetScreen(int width, int height, float dpi) {
  screenWidth_ = width;
  screenHeight_ = height;
  screenDpi_ = dpi;
}

void Input::NewFrame() {
  keysDown_ = keysPressed_ & ~keysHeld_;
  keysHeld_ |= keysPressed_;
  keysHeld_ &= ~keysReleased_;
  keysPressed_.reset();
  keysReleased_.reset();

  // A press and a release within one frame count as a tap: down and up in the same frame. A
  // release and then a press (a quick re-touch) is up and down too, and the new touch is held.
  pointerDown_ = pointerPressed_ && (!pointerHeld_ || (pointerReleased_ && pointerEndsHeld_));
  pointerUp_ = pointerReleased_ && (pointerHeld_ || pointerPressed_);
  pointerHeld_ = (pointerHeld_ || pointerPressed_) && pointerEndsHeld_;
  pointerPressed_ = pointerReleased_ = false;
  pointerDelta_ = pendingPosition_ - pointerPosition_;
  pointerPosition_ = pendingPosition_;
  scrollDelta_ = pendingScroll_;
  pendingScroll_ = glm::vec2(0.0f);

  inputString_ = std::move(pendingText_);
  pendingText_.clear();
}

void Input::Reset() {
  keysDown_ = keysHeld_ = keysPressed_ = keysReleased_ = Keys();
  pointerDown_ = pointerUp_ = pointerHeld_ = pointerPressed_ = pointerReleased_ = false;
  pointerEndsHeld_ = false;
  pointerPosition_ = pendingPosition_ = pointerDelta_ = glm::vec2(0.0f);
  scrollDelta_ = pendingScroll_ = glm::vec2(0.0f);
  inputString_.clear();
  pendingText_.clear();
  screenWidth_ = 720;
  screenHeight_ = 1280;
  screenDpi_ = 320.0f;
}

}  // namespace engine
