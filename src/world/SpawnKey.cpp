/*
 * Creates a key only when the level's key count is above zero; the first collision or trigger
 * contact removes the script and schedules the key's destruction.
 */
#include "world/SpawnKey.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "flow/PlayInfo.h"
#include "world/Factory.h"

REGISTER_COMPONENT_AS(SpawnKey, "SpawnKey");

void SpawnKey::Start() {
  if (Oro::PlayInfo::level().keys > 0) key = Oro::Factory::Keys::Create(*transform());
}

void SpawnKey::OnCollisionEnter(const engine::Collision& /*collision*/) {
  Perform();
}

void SpawnKey::OnTriggerEnter(engine::Collider& /*other*/) {
  Perform();
}

void SpawnKey::Perform() {
  // Collision and trigger events can both arrive; only the first has an effect.
  if (performed_) return;
  performed_ = true;
  DestroyScript();
  if (key) engine::Destroy(key->gameObject(), kKeyVanishDelay);
}
