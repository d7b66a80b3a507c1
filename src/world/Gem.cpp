/*
 * Counts the gem as grabbed, vibrates briefly and removes it, disabling itself first so that a
 * second entry adds nothing.
 */
#include "world/Gem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "flow/PlayInfo.h"
#include "framework/Vibration.h"

REGISTER_COMPONENT_AS(Gem, "Gem");

namespace {
constexpr std::int64_t kVibrationMilliseconds = 25;
}

void Gem::OnTriggerEnter(engine::Collider& /*other*/) {
  if (!enabled()) return;
  ++Oro::PlayInfo::result().grabGems;
  Brevon::Vibration::Vibrate(kVibrationMilliseconds);
  SetEnabled(false);
  engine::Transform* parent = transform()->parent();
  // The parent goes too when there is one, taking the whole gem along.
  engine::Destroy(parent ? parent->gameObject() : gameObject());
}
