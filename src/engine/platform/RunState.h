#pragma once

#include "engine/core/AppModule.h"

namespace engine {

// Whether one App's game is paused by the system and can reach the network, read through
// Application. A new App starts running and online.
struct RunState : AppModule {
  bool paused = false;
  bool internetReachable = true;
};

}  // namespace engine
