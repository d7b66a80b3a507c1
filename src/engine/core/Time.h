#pragma once

#include <cstdint>

namespace engine {

// Clocks of the frame loop. The app advances them once per frame from the real delta it is
// given, so a virtual clock (tests, headless runs) and the real clock behave the same.
class Time {
 public:
  static double time() { return time_; }
  static float deltaTime() { return static_cast<float>(deltaTime_); }
  static double unscaledTime() { return unscaledTime_; }
  static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
  static double realtimeSinceStartup() { return realtime_; }
  static std::uint64_t frameCount() { return frameCount_; }
  static double fixedTime() { return fixedTime_; }

  // 0 while any PauseToken is held, else 1; only tokens change it.
  static float timeScale() { return timeScale_; }

  static constexpr float fixedDeltaTime = 0.02f;
  // Longest game-time step of one frame; a stall does not fast-forward the game.
  static constexpr double maximumDeltaTime = 1.0 / 3.0;

  // Frames per second the window loop aims at; 0 or less means as fast as vsync allows.
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  friend class App;
  friend class PauseToken;
  static void Reset();
  static void Advance(double realDelta);
  static void AdvanceFixed() { fixedTime_ += fixedDeltaTime; }

  static inline double time_ = 0;
  static inline double deltaTime_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double unscaledDeltaTime_ = 0;
  static inline double realtime_ = 0;
  static inline double fixedTime_ = 0;
  static inline std::uint64_t frameCount_ = 0;
  static inline float timeScale_ = 1;
  static inline int pauseTokens_ = 0;
  // Bumped by Reset, so a token held in an earlier App releases nothing in this one.
  static inline std::uint64_t pauseGeneration_ = 1;
  static inline int targetFrameRate_ = -1;
};

}  // namespace engine
