#pragma once

#include <cstdint>

#include "engine/core/AppModule.h"

namespace engine {

// The clocks and pause holds of one App, read through Time. A new App starts at zero, running.
struct Clocks : AppModule {
  double time = 0;
  double deltaTime = 0;
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  double realtime = 0;
  double fixedTime = 0;
  std::uint64_t frameCount = 0;
  float timeScale = 1;
  int pauseTokens = 0;
  // Which App these clocks belong to (see PauseToken); 0 for none.
  std::uint64_t generation = 0;
  int targetFrameRate = -1;
};

}  // namespace engine
