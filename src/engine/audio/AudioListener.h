#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where the game is heard from. Its volume is global: it scales every audio source that does
// not ignore the listener volume. Sounds are not positional, so the component holds no state.
class AudioListener : public Component {
 public:
  static float volume() { return volume_; }
  // Clamped to 0..1; takes effect at once on every source.
  static void SetVolume(float volume);

 private:
  static inline float volume_ = 1;
};

}  // namespace engine
