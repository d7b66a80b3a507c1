#include "engine/input/Input.h"

namespace engine {

void Input::PressKey(KeyCode key) {
  keysPressed_.set(Index(key));
}
void Input::ReleaseKey(KeyCode key) {
  keysReleased_.set(Index(key));
}

void Input::PointerPress(glm::vec2 position) {
  pointerPressed_ = true;
  pointerEndsHeld_ = true;
  pendingPosition_ = position;
}

void Input::PointerMove(glm::vec2 position) {
  pendingPosition_ = position;
}

void Input::PointerRelease(glm::vec2 position) {
  pointerReleased_ = true;
  pointerEndsHeld_ = false;
  pendingPosition_ = position;
}

void Input::Scroll(glm::vec2 notches) {
  pendingScroll_ += notches;
}

void Input::TypeText(const std::string& text) {
  pendingText_ += text;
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
