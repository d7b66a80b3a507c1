/*
 * Measures pointer travel since the last frame, converts it to inches and scales it; each Update
 * overwrites the value, so it must be read every frame.
 */
#include "world/PlayerController.h"

#include "config/OroConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

REGISTER_COMPONENT(PlayerController);

namespace {
// The baseline screen density, used when the screen does not report one.
constexpr float kFallbackDpi = 160;
}  // namespace

void PlayerController::Update() {
  using engine::Input;
  const glm::vec3 pointer(Input::pointerPosition(), 0.0f);
  if (Input::pointerDown()) {
    pivot = pointer;
    value_ = 0;
  } else if (Input::pointerHeld()) {
    // A hold seen without its press starts here, giving 0 instead of a jump.
    if (pivot.z < 0) pivot = pointer;
    const float dy = pointer.y - pivot.y;
    pivot = pointer;
    // 80 pixels at 160 dpi with factor 2 give 1.
    value_ = dy * Oro::Config::Gameplay().scaleFactor / DotsPerInch();
  } else {
    value_ = 0;
  }
}

float PlayerController::DotsPerInch() {
  const float dpi = engine::Input::screenDpi();
  if (dpi > 0) return dpi;
  if (!densityWarned_) {
    engine::Log::Warning("[PlayerController] The screen reports no density; assuming 160 dpi");
    densityWarned_ = true;
  }
  return kFallbackDpi;
}
