/*
 * Sends solid collisions and trigger entries through one check, which ends the run when the object
 * is on the hero layer.
 */
#include "world/DeadZone.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "world/Hero.h"
#include "world/HeroIllusion.h"
#include "world/PlayGround.h"

REGISTER_COMPONENT_AS(DeadZone, "DeadZone");

void DeadZone::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.collider) Touched(*collision.collider->gameObject());
}

void DeadZone::OnTriggerEnter(engine::Collider& other) {
  Touched(*other.gameObject());
}

void DeadZone::Touched(const engine::GameObject& other) {
  if (!enabled() || other.layer() != HeroIllusion::kHeroLayer) return;
  if (Hero* hero = other.GetComponentInParent<Hero>()) hero->Losing();
  if (PlayGround::heroIllusion()) PlayGround::heroIllusion()->gameObject()->SetActive(false);
  // Disabled before the script is destroyed, so a further contact in between stops at the
  // enabled() test above.
  SetEnabled(false);
  DestroyScript();
}
