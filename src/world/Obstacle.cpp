/*
 * Obstacles list themselves in shared state in Awake and stay there until they are destroyed or
 * knocked away. Hero contact and grenade messages can both end in Hit, which changes the layer,
 * leaves the list and turns the object into a free body that is destroyed after a few seconds. The
 * layer doubles as the marker that this has happened. Hit edits the list, so it must not be called
 * while looping over all().
 */
#include "world/Obstacle.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "flow/PlayInfo.h"
#include "world/Factory.h"
#include "world/GameMessage.h"
#include "world/Hero.h"

REGISTER_COMPONENT_AS(Obstacle, "Obstacle");

namespace {

constexpr int kHeroLayer = 9;
constexpr float kMass = 10;
constexpr float kDrag = 2;
constexpr float kAngularDrag = 0.5f;
// Obstacles nearer than this fly away from a grenade.
constexpr float kBlastRadius = 10;

glm::vec3 RandomSpread() {
  // Each axis is centred on zero: a draw of 0.75 gives 0.5.
  return 2.0f * glm::vec3(engine::Random::value() - 0.5f, engine::Random::value() - 0.5f,
                          engine::Random::value() - 0.5f);
}

}  // namespace

Obstacle::State& Obstacle::state() {
  return engine::App::Get().Module<State>();
}

void Obstacle::SetAllDeactivate(bool deactive) {
  for (const auto& obstacle : all()) {
    if (obstacle) obstacle->Deactivate(deactive);
  }
}

void Obstacle::Awake() {
  renderman = gameObject()->GetComponentInChildren<engine::Renderer>(true);
  if (renderman) defaultMaterial = renderman->sharedMaterial();
  gameObject()->SetLayer(kLayer);
  state().all.emplace_back(this);
}

void Obstacle::OnDestroy() {
  Leave();
}

void Obstacle::Leave() {
  // Also drops references whose obstacle is already gone.
  std::erase_if(state().all,
                [this](const auto& obstacle) { return !obstacle || obstacle == this; });
}

void Obstacle::SetHidden(bool hidden) {
  if (renderman) renderman->SetEnabled(!hidden);
}

void Obstacle::Deactivate(bool deactive) {
  if (!renderman) return;
  renderman->SetSharedMaterial(deactive ? Oro::Factory::Materials().deactivated : defaultMaterial);
}

void Obstacle::Hit(glm::vec3 velocity) {
  if (gameObject()->layer() == kKnockedAwayLayer) return;
  gameObject()->SetLayer(kKnockedAwayLayer);
  Leave();
  auto* body = gameObject()->AddComponent<engine::Rigidbody>();
  body->SetMass(kMass);
  body->SetDrag(kDrag);
  body->SetAngularDrag(kAngularDrag);
  body->SetVelocity(velocity + RandomSpread());
  DestroySelf(kKnockedAwayLifetime);
  DestroyScript();
}

void Obstacle::OnMessage(const Brevon::Messages::Param& param) {
  if (!param.Is(GameMessage::OnGrenade)) return;
  const auto* grenade = param.As<engine::Transform*>();
  if (!grenade) return;
  const glm::vec3 d = transform()->position() - grenade->position();
  const float length = glm::length(d);
  const glm::vec3 away = length > 0 ? d / length : glm::vec3(0);
  // Equals (10 - distance) along the outward direction: an obstacle 4 units away gets speed 6. One
  // exactly at the grenade has no direction and gets only the random spread.
  Hit(kBlastRadius * away - d);
}

void Obstacle::OnCollisionEnter(const engine::Collision& collision) {
  Touched(collision);
}

void Obstacle::OnCollisionStay(const engine::Collision& collision) {
  Touched(collision);
}

void Obstacle::Touched(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  if (!other || other->layer() != kHeroLayer) return;
  if (gameObject()->layer() == kKnockedAwayLayer) return;
  if (Hero* hero = other->GetComponentInParent<Hero>()) hero->Impulsed();
  // On level 1 the obstacle stays in place, so contact can repeat through OnCollisionStay and
  // Impulsed decides whether it counts. This line also runs for a hero that Impulsed ignores, such
  // as an immortal one.
  if (Oro::PlayInfo::level().number > 1) Hit(collision.relativeVelocity);
}
