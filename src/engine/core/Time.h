#pragma once

#include <cstdint>

#include "engine/core/Clocks.h"

namespace engine {

// Clocks of the frame loop. The app advances them once per frame from the real delta it is
// given, so a virtual clock (tests, headless runs) and the real clock behave the same. Each App
// has its own (Clocks); with no App running they read as a new App's, stopped at zero.
class Time {
 public:
  static double time() { return clocks().time; }
  static float deltaTime() { return static_cast<float>(clocks().deltaTime); }
  static double unscaledTime() { return clocks().unscaledTime; }
  static float unscaledDeltaTime() { return static_cast<float>(clocks().unscaledDeltaTime); }
  static double realtimeSinceStartup() { return clocks().realtime; }
  static std::uint64_t frameCount() { return clocks().frameCount; }
  static double fixedTime() { return clocks().fixedTime; }

  // 0 while any PauseToken is held, else 1; only tokens change it.
  static float timeScale() { return clocks().timeScale; }

  static constexpr float fixedDeltaTime = 0.02f;
  // Longest game-time step of one frame; a stall does not fast-forward the game.
  static constexpr double maximumDeltaTime = 1.0 / 3.0;

  // Frames per second the window loop aims at; 0 or less means as fast as vsync allows.
  static int targetFrameRate() { return clocks().targetFrameRate; }
  // Ignored, with a warning, while no App runs.
  static void SetTargetFrameRate(int fps);

 private:
  friend class App;
  friend class PauseToken;
  static const Clocks& clocks() { return running_ ? *running_ : kStopped; }
  // Makes `clocks` the running App's, numbered as a new App's; null when the App ends.
  static void Run(Clocks* clocks);
  static void Advance(double realDelta);
  static void AdvanceFixed() { running_->fixedTime += fixedDeltaTime; }

  // What the clocks read while no App runs.
  static inline const Clocks kStopped{};
  // process-wide: the running App's clocks, kept at hand for the many reads of a frame.
  static inline Clocks* running_ = nullptr;
  // process-wide: numbers the Apps, so a pause held in an earlier App releases nothing later.
  static inline std::uint64_t generations_ = 0;
};

}  // namespace engine
