#pragma once

#include <coroutine>
#include <functional>

#include "engine/core/CoroutineFrame.h"

namespace engine {

enum class WaitKind { NextFrame, GameTime, UnscaledTime, RealTime, Until, EndOfFrame, FixedStep };

// What a routine or task waits for; `co_await` one of these inside a coroutine.
struct Wait {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;

  // Resumes in the next frame, after Update.
  static Wait NextFrame() { return {WaitKind::NextFrame}; }
  // Game time: stands still while the time scale is 0.
  static Wait Seconds(double seconds) { return {WaitKind::GameTime, seconds}; }
  // Unscaled game time: runs on while the game is paused.
  static Wait Unscaled(double seconds) { return {WaitKind::UnscaledTime, seconds}; }
  // Real time since start-up.
  static Wait Realtime(double seconds) { return {WaitKind::RealTime, seconds}; }
  // Resumes in the first frame after Update in which the condition holds.
  static Wait Until(std::function<bool()> condition) {
    return {WaitKind::Until, 0, std::move(condition)};
  }
  // Resumes after the frame has been rendered.
  static Wait EndOfFrame() { return {WaitKind::EndOfFrame}; }
  // Resumes after the next physics step.
  static Wait FixedStep() { return {WaitKind::FixedStep}; }

  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    Schedule(Resumption::Of(handle));
  }
  void await_resume() const noexcept {}

 private:
  void Schedule(Resumption resumption);
};

}  // namespace engine
