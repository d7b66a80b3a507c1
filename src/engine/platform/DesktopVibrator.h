#pragma once

#include "engine/platform/IVibrator.h"

namespace engine {

// A desktop has no vibrator: it says so and ignores every request.
class DesktopVibrator : public IVibrator {
 public:
  bool hasVibrator() const override { return false; }
  bool hasAmplitudeControl() const override { return false; }
  void Vibrate(std::int64_t) override {}
  void VibrateOneShot(std::int64_t, int) override {}
  void Cancel() override {}
};

}  // namespace engine
