/*
 * Drives the device's vibrator through Java objects cached per bridge. Every public call goes
 * through Current, which reuses the cached service while the installed bridge is the same and
 * otherwise releases it and runs SetUp. An empty vibrator turns vibrating and cancelling into
 * no-ops, and an empty effector turns a one-shot into a plain timed vibration.
 */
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
  Release();
}

void JavaVibrator::Release() const {
  // The reference can only be deleted through the bridge that made it; when that bridge is gone,
  // the handle is just forgotten.
  const auto java = service_.java.lock();
  if (java && service_.vibrator) java->DeleteLocalRef(service_.vibrator);
  service_ = {};
}

const JavaVibrator::Service& JavaVibrator::Current() const {
  JavaBridge::Get();
  const std::shared_ptr<IJavaBridge> java = JavaBridge::installed();
  // An expired bridge locks to null, so it never matches a live one and the stale objects are not
  // used.
  if (service_.java.lock() == java) return service_;
  Release();
  try {
    service_ = SetUp(java);
  } catch (const std::exception& error) {
    VibrationFailed("No vibrator", error);
    // Remembering the bridge with empty objects makes the failure stick: later calls match it
    // above and neither retry nor log again.
    service_ = {java, {}, {}};
  }
  return service_;
}

JavaVibrator::Service JavaVibrator::SetUp(const std::shared_ptr<IJavaBridge>& java) {
  Service service{java, {}, {}};
  const int sdk = java->GetStaticIntField(java->FindClass("android.os.Build$VERSION"), "SDK_INT");
  const JavaObject activity = JavaActivity::Current(*java);
  try {
    service.vibrator = java->CallObject(activity, "getSystemService", {std::string("vibrator")});
  } catch (...) {
    java->DeleteLocalRef(activity);
    throw;
  }
  java->DeleteLocalRef(activity);
  // The class does not exist on older Android levels, where looking it up would fail the whole
  // setup.
  if (sdk >= kEffectsSdkLevel) service.effector = java->FindClass("android.os.VibrationEffect");
  try {
    if (!service.vibrator || !java->CallBool(service.vibrator, "hasVibrator", {})) {
      if (service.vibrator) java->DeleteLocalRef(service.vibrator);
      // Returning both objects empty keeps the rule that an effector is present only together with
      // a vibrator; VibrateOneShot relies on it and tests the effector alone.
      return {java, {}, {}};
    }
    // Amplitude control is known from the level of effects on.
    if (service.effector && !java->CallBool(service.vibrator, "hasAmplitudeControl", {})) {
      service.effector = {};
    }
  } catch (...) {
    java->DeleteLocalRef(service.vibrator);
    throw;
  }
  return service;
}

bool JavaVibrator::hasVibrator() const {
  return static_cast<bool>(Current().vibrator);
}

bool JavaVibrator::hasAmplitudeControl() const {
  return static_cast<bool>(Current().effector);
}

void JavaVibrator::Vibrate(std::int64_t milliseconds) {
  const Service& service = Current();
  const auto java = service.java.lock();
  if (!java || !service.vibrator) return;
  try {
    // The 64-bit argument matches Java's vibrate(long).
    java->CallVoid(service.vibrator, "vibrate", {milliseconds});
  } catch (const std::exception& error) {
    VibrationFailed("Could not vibrate", error);
  }
}

void JavaVibrator::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
  const Service& service = Current();
  const auto java = service.java.lock();
  if (!java || !service.effector) return Vibrate(milliseconds);
  try {
    const JavaObject effect = java->CallStaticObject(
        service.effector, "createOneShot", {milliseconds, static_cast<std::int32_t>(amplitude)});
    // The effect is released before the exception moves on to the outer handler, which logs it.
    try {
      java->CallVoid(service.vibrator, "vibrate", {effect});
    } catch (...) {
      java->DeleteLocalRef(effect);
      throw;
    }
    java->DeleteLocalRef(effect);
  } catch (const std::exception& error) {
    VibrationFailed("Could not vibrate", error);
  }
}

void JavaVibrator::Cancel() {
  const Service& service = Current();
  const auto java = service.java.lock();
  if (!java || !service.vibrator) return;
  try {
    java->CallVoid(service.vibrator, "cancel", {});
  } catch (const std::exception& error) {
    VibrationFailed("Could not cancel the vibration", error);
  }
}

}  // namespace engine
