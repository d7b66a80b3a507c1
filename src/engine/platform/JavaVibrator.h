#pragma once

#include <memory>

#include "engine/platform/IJavaBridge.h"
#include "engine/platform/IVibrator.h"

namespace engine {

// The vibrator service through the App's Java bridge. On first use it reads the SDK level,
// asks the current activity for the "vibrator" service and, from SDK level 26 on, takes
// android.os.VibrationEffect for one-shot effects; a vibrator that has none is dropped, and
// the effects when it has no amplitude control (asked only from that level on). Java exceptions are
// logged; a vibrator that failed to set up reports none.
class JavaVibrator : public IVibrator {
 public:
  static constexpr int kEffectsSdkLevel = 26;

  JavaVibrator() = default;
  ~JavaVibrator() override;
  JavaVibrator(const JavaVibrator&) = delete;
  JavaVibrator& operator=(const JavaVibrator&) = delete;

  bool hasVibrator() const override;
  bool hasAmplitudeControl() const override;
  void Vibrate(std::int64_t milliseconds) override;
  void VibrateOneShot(std::int64_t milliseconds, int amplitude) override;
  void Cancel() override;

 private:
  void Initialise() const;
  void SetUp() const;
  void Drop() const;

  mutable bool initialized_ = false;
  mutable JavaObject vibrator_;
  mutable JavaObject effector_;
  // The bridge its objects belong to.
  mutable std::shared_ptr<IJavaBridge> java_;
};

}  // namespace engine
