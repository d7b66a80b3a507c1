#pragma once

#include <bitset>

namespace engine {

enum class KeyCode { Escape, Count };

// Keyboard state of the current frame. Platform events and tests feed it between frames;
// the frame loop turns what arrived into this frame's "down" state.
class Input {
 public:
  // True in the one frame in which the key went down.
  static bool GetKeyDown(KeyCode key) { return down_[Index(key)]; }
  static bool GetKey(KeyCode key) { return held_[Index(key)]; }

  // A key went down or up (platform events, tests); seen from the next frame on.
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);

 private:
  friend class App;
  static void NewFrame();
  static void Reset();
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }

  using Keys = std::bitset<static_cast<size_t>(KeyCode::Count)>;
  static inline Keys down_;
  static inline Keys held_;
  static inline Keys pressed_;
  static inline Keys released_;
};

}  // namespace engine
