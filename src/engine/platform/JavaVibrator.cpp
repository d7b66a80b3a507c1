#include "engine/platform/JavaVibrator.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaActivity.h"
#include "engine/platform/JavaBridge.h"

namespace engine {

namespace {

void VibrationFailed(const char* what, const std::exception& error) {
  Log::Warning(std::string("[Vibration] ") + what + ": " + error.what());
}

}  // namespace

JavaVibrator::~JavaVibrator() {
  if (vibrator_ && java_) java_->DeleteLocalRef(vibrator_);
}

void JavaVibrator::Initialise() const {
  if (initialized_) return;
  initialized_ = true;
  JavaBridge::Get();
  java_ = JavaBridge::installed();
  try {
    SetUp();
  } catch (const std::exception& error) {
    VibrationFailed("No vibrator", error);
    Drop();
  }
}

void JavaVibrator::SetUp() const {
  IJavaBridge& java = *java_;
  const int sdk = java.GetStaticIntField(java.FindClass("android.os.Build$VERSION"), "SDK_INT");
  const JavaObject activity = JavaActivity::Current(java);
  try {
    vibrator_ = java.CallObject(activity, "getSystemService", {std::string("vibrator")});
  } catch (...) {
    java.DeleteLocalRef(activity);
    throw;
  }
  java.DeleteLocalRef(activity);
  if (sdk >= kEffectsSdkLevel) effector_ = java.FindClass("android.os.VibrationEffect");
  if (!vibrator_ || !java.CallBool(vibrator_, "hasVibrator", {})) return Drop();
  // Amplitude control is known from the level of effects on.
  if (effector_ && !java.CallBool(vibrator_, "hasAmplitudeControl", {})) effector_ = {};
}

void JavaVibrator::Drop() const {
  if (vibrator_) java_->DeleteLocalRef(vibrator_);
  vibrator_ = {};
  effector_ = {};
}

bool JavaVibrator::hasVibrator() const {
  Initialise();
  return static_cast<bool>(vibrator_);
}

bool JavaVibrator::hasAmplitudeControl() const {
  Initialise();
  return static_cast<bool>(effector_);
}

void JavaVibrator::Vibrate(std::int64_t milliseconds) {
  if (!hasVibrator()) return;
  try {
    java_->CallVoid(vibrator_, "vibrate", {milliseconds});
  } catch (const std::exception& error) {
    VibrationFailed("Could not vibrate", error);
  }
}

void JavaVibrator::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
  if (!hasAmplitudeControl()) return Vibrate(milliseconds);
  try {
    const JavaObject effect = java_->CallStaticObject(
        effector_, "createOneShot", {milliseconds, static_cast<std::int32_t>(amplitude)});
    try {
      java_->CallVoid(vibrator_, "vibrate", {effect});
    } catch (...) {
      java_->DeleteLocalRef(effect);
      throw;
    }
    java_->DeleteLocalRef(effect);
  } catch (const std::exception& error) {
    VibrationFailed("Could not vibrate", error);
  }
}

void JavaVibrator::Cancel() {
  if (!hasVibrator()) return;
  try {
    java_->CallVoid(vibrator_, "cancel", {});
  } catch (const std::exception& error) {
    VibrationFailed("Could not cancel the vibration", error);
  }
}

}  // namespace engine
