/*
 * Plays and cancels vibrations through the platform's vibrator, which is looked up once on first
 * use and kept in an app module. Calls do nothing without a vibrator or while the player's setting
 * is off; the setting is read again each time.
 */
#include "framework/Vibration.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace Brevon {

Vibration::State& Vibration::state() {
  return engine::App::Get().Module<State>();
}

void Vibration::Initialise() {
  if (state().initialized) return;
  state().initialized = true;
  auto vibrator = engine::Platform::vibrator();
  // A null vibrator afterwards means the device has none, which HasVibrator relies on.
  state().vibrator = vibrator->hasVibrator() ? vibrator : nullptr;
  state().effector = state().vibrator && state().vibrator->hasAmplitudeControl();
}

bool Vibration::HasVibrator() {
  Initialise();
  return state().vibrator != nullptr;
}

bool Vibration::HasAmplfire() {
  Initialise();
  return state().effector;
}

bool Vibration::Enabled() {
  return engine::PlayerPrefs::GetInt(kEnabledKey, 1) > 0;
}

void Vibration::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
  if (!HasVibrator() || !Enabled()) return;
  if (cancel) Cancel();
  // Amplitude 300 plays at 255; 0, or a device without amplitude control, gets the plain
  // vibration.
  if (amplitude >= 1 && HasAmplfire()) {
    state().vibrator->VibrateOneShot(milliseconds, std::clamp(amplitude, 1, 255));
  } else {
    state().vibrator->Vibrate(milliseconds);
  }
}

void Vibration::Cancel() {
  if (HasVibrator() && Enabled()) state().vibrator->Cancel();
}

}  // namespace Brevon
