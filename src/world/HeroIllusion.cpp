/*
 * Switches between two box casts: hidden, it looks ahead from front for a target to attach to;
 * shown, it looks from back for the hero and takes its size from the hit. SeekTarget and Hide move
 * it between these modes by setting visibled, the parent and the children's activity together.
 * After Hide the box waits under the hero for the next target. The colour lives in app-wide state
 * rather than in the object.
 */
#include "world/HeroIllusion.h"

#include "config/OroConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/physics/Physics.h"
#include "framework/TransformEx.h"
#include "world/Hero.h"
#include "world/PlayGround.h"

REGISTER_COMPONENT_AS(HeroIllusion, "HeroIllusion");

namespace {

glm::vec4 WithAlpha(const glm::vec4& color, float alpha) {
  return {glm::vec3(color), alpha};
}

void Paint(engine::Renderer& renderer, const glm::vec4& color) {
  const auto& material = renderer.material();
  material->color = WithAlpha(color, material->color.a);
}

}  // namespace

HeroIllusion::State& HeroIllusion::state() {
  return engine::App::Get().Module<State>();
}

void HeroIllusion::SetColor(glm::vec4 color) {
  state().color = color;
  if (front) {
    if (auto* renderer = front->GetComponent<engine::Renderer>()) Paint(*renderer, color);
  }
  for (const auto& side : sides) {
    if (side) Paint(*side, color);
  }
}

void HeroIllusion::Hide() {
  // visibled defaults to true so that the first Hide, from Start, gets past this check and really
  // sets up the hidden state.
  if (!visibled) return;
  visibled = false;
  if (Hero* hero = PlayGround::hero().get()) {
    transform()->SetParent(hero->transform(), false);
    transform()->SetLocalPosition(glm::vec3(0));
    transform()->SetLocalScale(glm::vec3(1));
  }
  SetChildrenActive(false);
}

bool HeroIllusion::CanDisplay() const {
  const Hero* hero = PlayGround::hero().get();
  if (!hero) return false;
  return hero->State() == Hero::StateMode::Moving || hero->State() == Hero::StateMode::Impulsed;
}

void HeroIllusion::Start() {
  Hide();
}

void HeroIllusion::Update() {
  if (visibled) {
    StretchToHero();
  } else if (CanDisplay()) {
    SeekTarget();
  }
}

void HeroIllusion::SeekTarget() {
  if (!front) return;
  const glm::vec3 forward = front->forward();
  const engine::RaycastHit hit =
      engine::Physics::BoxCast(front->position() + forward, halfExtent, forward, front->rotation(),
                               Oro::Config::Gameplay().illusionDistance, 1u << kTargetLayer);
  if (!hit || !hit.transform) return;
  visibled = true;
  transform()->SetParent(hit.transform.get(), false);
  transform()->SetLocalPosition(glm::vec3(0));
  // Zero scale keeps the box unseen until StretchToHero measures it in a later Update.
  transform()->SetLocalScale(glm::vec3(0));
  SetChildrenActive(true);
}

void HeroIllusion::StretchToHero() {
  if (!back) return;
  const engine::RaycastHit hit =
      engine::Physics::BoxCast(back->position(), halfExtent, back->forward(), back->rotation(),
                               Oro::Config::Gameplay().illusionDistance, 1u << kHeroLayer);
  // A miss leaves the last scale in place. On a hit the first child supplies the shape: scale
  // (0.5, 1.5) at distance 12 gives a box scaled (0.5, 1.5, 12).
  if (!hit || !hit.transform || hit.transform->childCount() == 0) return;
  const glm::vec3 shape = hit.transform->GetChild(0)->localScale();
  transform()->SetLocalScale({shape.x, shape.y, hit.distance});
}

void HeroIllusion::SetChildrenActive(bool active) {
  Brevon::TransformEx::SetChilderenActive(*transform(), active);
}
