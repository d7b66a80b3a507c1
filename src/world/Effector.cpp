/*
 * Turns a hero's touch into one burst of feedback. Collisions and trigger entries both end in
 * Touched, which filters by layer and by the trigger type, plays whichever effects are configured
 * and then switches the script off so that it cannot fire again.
 */
#include "world/Effector.h"

#include "config/Settings.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/AudioManager.h"
#include "framework/Messages.h"
#include "framework/Vibration.h"
#include "world/GameMessage.h"
#include "world/Hero.h"
#include "world/HeroIllusion.h"
#include "world/PlayGround.h"
#include "world/Road.h"

REGISTER_COMPONENT_AS(Effector, "Effector");

std::int64_t Effector::VibrationMilliseconds(VibrType type) {
  switch (type) {
    case VibrType::Low:
      return 50;
    case VibrType::Normal:
      return 100;
    case VibrType::High:
      return 200;
    case VibrType::None:
      break;
  }
  // None shares this fallback with unlisted values: 25 ms, half of Low.
  return 25;
}

void Effector::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.collider) Touched(*collision.collider->gameObject());
}

void Effector::OnTriggerEnter(engine::Collider& other) {
  Touched(*other.gameObject());
}

void Effector::Touched(const engine::GameObject& other) {
  if (!enabled() || other.layer() != HeroIllusion::kHeroLayer) return;
  const Hero* hero = other.GetComponentInParent<Hero>();
  // An object on the hero layer without a Hero above it counts as mortal, so a Fever effector
  // ignores it.
  if (!Armed(hero && hero->IsImortal())) return;
  if (particle) PlayParticle();
  if (sound) Brevon::AudioManager::PlaySound(sound);
  if (Settings::Vibration()) Brevon::Vibration::Vibrate(VibrationMilliseconds(vibration));
  if (grenade) Explode();
  SetEnabled(false);
  DestroyScript();
}

bool Effector::Armed(bool heroImortal) const {
  if (trigType == TrigType::Fever) return heroImortal;
  if (trigType == TrigType::Normal) return !heroImortal;
  return true;
}

void Effector::PlayParticle() {
  // Moved out of this object's hierarchy first, so the burst can play on if the road piece goes
  // away.
  particle->transform()->SetParent(PlayGround::Instance().transform(), true);
  // A looping system gets no timed destruction.
  if (!particle->main.loop) engine::Destroy(particle->gameObject(), particle->main.duration);
  const float alpha = particle->main.startColor.color().a;
  // Takes the illusion's RGB but keeps the alpha set on the particle system.
  particle->main.startColor = glm::vec4(glm::vec3(HeroIllusion::Color()), alpha);
  particle->Play(true);
}

void Effector::Explode() {
  engine::Transform* parent = transform()->parent();
  Road* road = parent ? parent->gameObject()->GetComponentInParent<Road>() : nullptr;
  // The widest reachable target wins: the road piece, else the direct parent, else this object
  // alone.
  engine::Transform* target = road ? road->transform() : parent ? parent : transform();
  Brevon::Messages::Broadcast(*target, GameMessage::OnGrenade, transform());
}
