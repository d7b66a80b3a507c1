/*
 * Reacts to an object on the hero's layer entering the trigger: the illusion is hidden in either
 * case, and a combo step follows only where addCombo is set.
 */
#include "world/ObstacleRuller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "world/Hero.h"
#include "world/HeroIllusion.h"
#include "world/PlayGround.h"

REGISTER_COMPONENT_AS(ObstacleRuller, "ObstacleRuller");

void ObstacleRuller::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject()->layer() != HeroIllusion::kHeroLayer) return;
  if (PlayGround::heroIllusion()) PlayGround::heroIllusion()->Hide();
  if (!addCombo) return;
  if (Hero* hero = other.gameObject()->GetComponentInParent<Hero>()) hero->AddCombo();
}
