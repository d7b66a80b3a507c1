#pragma once

#include <memory>

#include "engine/platform/IJavaBridge.h"
#include "engine/platform/IVibrator.h"

namespace engine {

// The vibrator service through the App's Java bridge. On first use with a bridge it reads the
// SDK level, asks the current activity for the "vibrator" service and, from SDK level 26 on,
// takes android.os.VibrationEffect for one-shot effects; a vibrator that has none is dropped,
// and the effects when it has no amplitude control (asked only from that level on). Java
// exceptions are logged; a vibrator that failed to set up reports none. The bridge is not
// kept alive: a new App's bridge is asked anew.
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
  // The service's objects, from the bridge they belong to.
  struct Service {
    std::weak_ptr<IJavaBridge> java;
    JavaObject vibrator;
    JavaObject effector;
  };

  // The service of the App's bridge, set up when the bridge is new.
  const Service& Current() const;
  static Service SetUp(const std::shared_ptr<IJavaBridge>& java);
  void Release() const;

  mutable Service service_;
};

}  // namespace engine
