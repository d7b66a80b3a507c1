#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/AppModule.h"
#include "engine/platform/IVibrator.h"

namespace Brevon {

// Short vibrations of the phone, when it has a vibrator and the player allows them.
class Vibration {
 public:
  static constexpr const char* kEnabledKey = "Vibration.Enabled";

  static void Vibrate(std::int64_t milliseconds) { Vibrate(milliseconds, 0, false); }
  // With an amplitude of 1 or more and amplitude control, a one-shot effect of that strength.
  static void Vibrate(std::int64_t milliseconds, int amplitude, bool cancel = false);
  static void Cancel();

  static bool HasVibrator();
  static bool HasAmplfire();
  // "Vibration.Enabled" is above 0 (on by default).
  static bool Enabled();

 private:
  static void Initialise();

  struct State : engine::AppModule {
    bool initialized = false;
    std::shared_ptr<engine::IVibrator> vibrator;
    bool effector = false;
  };
  static State& state();
};

}  // namespace Brevon
