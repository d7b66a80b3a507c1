/*
 * Switches between Apps' clocks and advances the running one's; Advance needs a running App.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Time::SetTargetFrameRate(int fps) {
  if (!running_) {
    Log::Warning("No App runs: the target frame rate stays as it is");
    return;
  }
  running_->targetFrameRate = fps;
}

void Time::Run(Clocks* clocks) {
  running_ = clocks;
  if (clocks) clocks->generation = ++generations_;
}

void Time::Advance(double realDelta) {
  Clocks& clocks = *running_;
  realDelta = std::max(0.0, realDelta);
  clocks.realtime += realDelta;
  // Only realtime sees a whole stall: after 2 s it gains 2, unscaledTime gains 1/3, and time gains
  // 1/3 times timeScale.
  clocks.unscaledDeltaTime = std::min(realDelta, maximumDeltaTime);
  clocks.unscaledTime += clocks.unscaledDeltaTime;
  clocks.deltaTime = clocks.unscaledDeltaTime * clocks.timeScale;
  clocks.time += clocks.deltaTime;
  ++clocks.frameCount;
}

}  // namespace engine
