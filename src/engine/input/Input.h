#pragma once

#include <bitset>
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Keyboard, primary pointer and screen state of the current frame. Platform events and tests
// feed it between frames (the injection calls); the frame loop turns what arrived into this
// frame's state. The primary pointer is mouse button 0 or the first touch.
class Input {
 public:
  // True in the one frame in which the key went down.
  static bool GetKeyDown(KeyCode key) { return keysDown_[Index(key)]; }
  static bool GetKey(KeyCode key) { return keysHeld_[Index(key)]; }

  // The pointer went down / up in this frame; is held now. A quick re-touch (up, then down
  // within one frame) reads down, up and held together.
  static bool pointerDown() { return pointerDown_; }
  static bool pointerUp() { return pointerUp_; }
  static bool pointerHeld() { return pointerHeld_; }
  // Screen pixels, origin at the lower left.
  static glm::vec2 pointerPosition() { return pointerPosition_; }
  // Where the pointer will be next frame, after the events injected so far.
  static glm::vec2 pendingPointerPosition() { return pendingPosition_; }
  // Movement of the pointer since the previous frame, in pixels.
  static glm::vec2 pointerDelta() { return pointerDelta_; }
  // Mouse wheel notches turned in this frame; y is positive away from the user.
  static glm::vec2 mouseScrollDelta() { return scrollDelta_; }
  // Text typed in this frame (UTF-8).
  static const std::string& inputString() { return inputString_; }

  static int screenWidth() { return screenWidth_; }
  static int screenHeight() { return screenHeight_; }
  // Dots per inch of the display.
  static float screenDpi() { return screenDpi_; }

  // Injection, from platform events or tests; seen from the next frame on.
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  static void PointerPress(glm::vec2 position);
  static void PointerMove(glm::vec2 position);
  static void PointerRelease(glm::vec2 position);
  static void Scroll(glm::vec2 notches);
  static void TypeText(const std::string& text);
  static void SetScreen(int width, int height, float dpi);

  // Called with every event injected, before it applies (a recording); empty for none.
  static void SetObserver(std::function<void(const InputEvent&)> observer) {
    observer_ = std::move(observer);
  }
  // While held, injected events are dropped: only Replay feeds the input (a replayed run).
  static void SetHeld(bool held) { held_ = held; }
  // Applies a recorded event, held or not.
  static void Replay(const InputEvent& event);

 private:
  friend class App;
  static void NewFrame();
  static void Reset();
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
  static void Inject(const InputEvent& event);

  static inline std::function<void(const InputEvent&)> observer_;
  static inline bool held_ = false;

  using Keys = std::bitset<static_cast<size_t>(KeyCode::Count)>;
  static inline Keys keysDown_;
  static inline Keys keysHeld_;
  static inline Keys keysPressed_;
  static inline Keys keysReleased_;

  static inline bool pointerDown_ = false;
  static inline bool pointerUp_ = false;
  static inline bool pointerHeld_ = false;
  static inline bool pointerPressed_ = false;
  static inline bool pointerReleased_ = false;
  // Whether the last press or release injected was a press.
  static inline bool pointerEndsHeld_ = false;
  static inline glm::vec2 pointerPosition_{0.0f};
  static inline glm::vec2 pendingPosition_{0.0f};
  static inline glm::vec2 pointerDelta_{0.0f};
  static inline glm::vec2 scrollDelta_{0.0f};
  static inline glm::vec2 pendingScroll_{0.0f};
  static inline std::string inputString_;
  static inline std::string pendingText_;

  static inline int screenWidth_ = 720;
  static inline int screenHeight_ = 1280;
  static inline float screenDpi_ = 320.0f;
};

}  // namespace engine
