#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where the game is heard from. Its volume is the App's (kept by its AudioDevice): it scales
// every audio source that does not ignore the listener volume. Sounds are not positional, so
// the component holds no state.
class AudioListener : public Component {
 public:
  // 1 in a new App and with no App running.
  static float volume();
  // Clamped to 0..1; takes effect at once on every source. Ignored, with a warning, while no
  // App runs.
  static void SetVolume(float volume);
};

}  // namespace engine
