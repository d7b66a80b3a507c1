#pragma once

#include <cstdint>

namespace engine {

// The device's vibrator service (Android's system service "vibrator").
class IVibrator {
 public:
  virtual ~IVibrator() = default;
  virtual bool hasVibrator() const = 0;
  virtual bool hasAmplitudeControl() const = 0;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  // A one-shot effect of `amplitude` in 1 ... 255.
  virtual void VibrateOneShot(std::int64_t milliseconds, int amplitude) = 0;
  virtual void Cancel() = 0;
};

}  // namespace engine
