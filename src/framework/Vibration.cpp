#include "framework/Vibration.h"

#include <algorithm>

#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace Brevon {

void Vibration::Initialise() {
  if (initialized_) return;
  initialized_ = true;
  auto vibrator = engine::Platform::vibrator();
  vibrator_ = vibrator->hasVibrator() ? vibrator : nullptr;
  effector_ = vibrator_ && vibrator_->hasAmplitudeControl();
}

bool Vibration::HasVibrator() {
  Initialise();
  return vibrator_ != nullptr;
}

bool Vibration::HasAmplfire() {
  Initialise();
  return effector_;
}

bool Vibration::Enabled() {
  return engine::PlayerPrefs::GetInt(kEnabledKey, 1) > 0;
}

void Vibration::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
  if (!HasVibrator() || !Enabled()) return;
  if (cancel) Cancel();
  if (amplitude >= 1 && HasAmplfire()) {
    vibrator_->VibrateOneShot(milliseconds, std::clamp(amplitude, 1, 255));
  } else {
    vibrator_->Vibrate(milliseconds);
  }
}

void Vibration::Cancel() {
  if (HasVibrator() && Enabled()) vibrator_->Cancel();
}

void Vibration::Reset() {
  initialized_ = false;
  vibrator_.reset();
  effector_ = false;
}

}  // namespace Brevon
