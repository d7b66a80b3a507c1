#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
  time_ = deltaTime_ = unscaledTime_ = unscaledDeltaTime_ = realtime_ = fixedTime_ = 0;
  frameCount_ = 0;
  timeScale_ = 1;
  pauseTokens_ = 0;
  ++pauseGeneration_;
  targetFrameRate_ = -1;
}

void Time::Advance(double realDelta) {
  realDelta = std::max(0.0, realDelta);
  realtime_ += realDelta;
  unscaledDeltaTime_ = std::min(realDelta, maximumDeltaTime);
  unscaledTime_ += unscaledDeltaTime_;
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace engine
