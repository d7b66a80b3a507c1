#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Keyboard, primary pointer and screen state of the current frame. Platform events and tests
// feed it between frames (the injection calls); the frame loop turns what arrived into this
// frame's state. The primary pointer is mouse button 0 or the first touch. Each App has its own
// (InputState); with no App running it reads as a new App's, and injected events are dropped.
class Input {
 public:
  // True in the one frame in which the key went down.
  static bool GetKeyDown(KeyCode key) { return state().keysDown[Index(key)]; }
  static bool GetKey(KeyCode key) { return state().keysHeld[Index(key)]; }

  // The pointer went down / up in this frame; is held now. A quick re-touch (up, then down
  // within one frame) reads down, up and held together.
  static bool pointerDown() { return state().pointerDown; }
  static bool pointerUp() { return state().pointerUp; }
  static bool pointerHeld() { return state().pointerHeld; }
  // Screen pixels, origin at the lower left.
  static glm::vec2 pointerPosition() { return state().pointerPosition; }
  // Where the pointer will be next frame, after the events injected so far.
  static glm::vec2 pendingPointerPosition() { return state().pendingPosition; }
  // Movement of the pointer since the previous frame, in pixels.
  static glm::vec2 pointerDelta() { return state().pointerDelta; }
  // Mouse wheel notches turned in this frame; y is positive away from the user.
  static glm::vec2 mouseScrollDelta() { return state().scrollDelta; }
  // Text typed in this frame (UTF-8).
  static const std::string& inputString() { return state().inputString; }

  static int screenWidth() { return state().screenWidth; }
  static int screenHeight() { return state().screenHeight; }
  // Dots per inch of the display.
  static float screenDpi() { return state().screenDpi; }

  // Injection, from platform events or tests; seen from the next frame on.
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void PointerPress(glm::vec2 position);
  static void PointerMove(glm::vec2 position);
  static void PointerRelease(glm::vec2 position);
  static void Scroll(glm::vec2 notches);
  static void TypeText(const std::string& text);
  static void SetScreen(int width, int height, float dpi);

  // Raised with every event injected, before it applies (a recording subscribes).
  static Event<const InputEvent&>& OnInjected() { return injected_; }
  // While held, injected events are dropped: only Replay feeds the input (a replayed run).
  static void SetHeld(bool held) { held_ = held; }
  // Applies a recorded event, held or not.
  static void Replay(const InputEvent& event);

 private:
  friend class App;
  static const InputState& state() { return running_ ? *running_ : kIdle; }
  // Makes `state` the running App's input; null when the App ends.
  static void Run(InputState* state) { running_ = state; }
  static void NewFrame();
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
  static void Inject(const InputEvent& event);

  // process-wide: a recording is set up before its App starts.
  static inline Event<const InputEvent&> injected_;
  // process-wide: so is a replay.
  static inline bool held_ = false;

  // What the input reads while no App runs.
  static inline const InputState kIdle{};
  // process-wide: the running App's input, kept at hand for the many reads of a frame.
  static inline InputState* running_ = nullptr;
};

}  // namespace engine
