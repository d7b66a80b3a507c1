/*
 * Gathers input events between frames and turns them into one frame's state. The injection calls
 * wrap their arguments in an InputEvent for Inject, which announces it and passes it to Replay;
 * Replay writes to the pending side of the running InputState. NewFrame then derives the readable
 * fields from it, and needs a running App because it uses running_ without a check.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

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
  // Held input is dropped before listeners hear it, so live events neither reach a recording nor
  // disturb a replay.
  if (held_) return;
  if (!running_) {
    Log::Warning("No App runs: an input event is dropped");
    return;
  }
  injected_.Invoke(event);
  Replay(event);
}

void Input::Replay(const InputEvent& event) {
  if (!running_) return;
  InputState& input = *running_;
  switch (event.kind) {
    case InputEvent::Kind::KeyPress:
      input.keysPressed.set(Index(event.key));
      break;
    case InputEvent::Kind::KeyRelease:
      input.keysReleased.set(Index(event.key));
      break;
    case InputEvent::Kind::PointerPress:
      input.pointerPressed = true;
      // The press and release flags carry no order; this keeps which came last, so NewFrame can
      // tell a tap from a re-touch.
      input.pointerEndsHeld = true;
      input.pendingPosition = event.point;
      break;
    case InputEvent::Kind::PointerMove:
      input.pendingPosition = event.point;
      break;
    case InputEvent::Kind::PointerRelease:
      input.pointerReleased = true;
      input.pointerEndsHeld = false;
      input.pendingPosition = event.point;
      break;
    case InputEvent::Kind::Scroll:
      // Scrolling adds up, where for positions the last event wins: notches of 1 and 2 give 3.
      input.pendingScroll += event.point;
      break;
    case InputEvent::Kind::Text:
      input.pendingText += event.text;
      break;
  }
}

void Input::SetScreen(int width, int height, float dpi) {
  if (!running_) {
    Log::Warning("No App runs: the screen size is dropped");
    return;
  }
  running_->screenWidth = width;
  running_->screenHeight = height;
  running_->screenDpi = dpi;
}

void Input::NewFrame() {
  InputState& input = *running_;
  // Needs last frame's keysHeld, so it comes before the update; a repeated press of a held key
  // gives no second down.
  input.keysDown = input.keysPressed & ~input.keysHeld;
  input.keysHeld |= input.keysPressed;
  input.keysHeld &= ~input.keysReleased;
  input.keysPressed.reset();
  input.keysReleased.reset();

  // A press and a release within one frame count as a tap: down and up in the same frame. A
  // release and then a press (a quick re-touch) is up and down too, and the new touch is held.
  input.pointerDown = input.pointerPressed &&
                      (!input.pointerHeld || (input.pointerReleased && input.pointerEndsHeld));
  input.pointerUp = input.pointerReleased && (input.pointerHeld || input.pointerPressed);
  input.pointerHeld = (input.pointerHeld || input.pointerPressed) && input.pointerEndsHeld;
  input.pointerPressed = input.pointerReleased = false;
  // Taken before pointerPosition is overwritten. pendingPosition is not reset, so a frame without
  // pointer events gives a delta of 0.
  input.pointerDelta = input.pendingPosition - input.pointerPosition;
  input.pointerPosition = input.pendingPosition;
  input.scrollDelta = input.pendingScroll;
  input.pendingScroll = glm::vec2(0.0f);

  input.inputString = std::move(input.pendingText);
  // A moved-from string has unspecified contents, so it is emptied explicitly.
  input.pendingText.clear();
}

}  // namespace engine
