#include "app/FitPolicy.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "config/OroConfig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "world/DeadZone.h"
#include "world/Hero.h"
#include "world/HeroMovement.h"
#include "world/Obstacle.h"
#include "world/Road.h"

namespace {

constexpr int kHeroLayer = 9;
constexpr std::uint32_t kNotHero = ~(1u << kHeroLayer);
// Gap kept between the swept box and the road surface.
constexpr float kGroundClearance = 0.08f;
// Distance between ground probes along the road, and how far down they look.
constexpr float kProbeStep = 0.5f;
constexpr float kProbeDepth = 1.5f;
// Casts that pass harmless colliders (triggers, decorations) start again just beyond them.
constexpr int kMaxCastsPerLeg = 8;
constexpr float kCastSkip = 0.02f;
constexpr float kUnblocked = std::numeric_limits<float>::infinity();

glm::quat Facing(const glm::vec3& direction) {
  return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
}

}  // namespace

float FitPolicy::Target(const Hero& hero) {
  const auto& gameplay = Oro::Config::Gameplay();
  const float height = hero.visula->localScale().y;
  const float speed = gameplay.moveSpeed * std::max(hero.movement->SpeedFactor(), 1.0f);
  const float look = std::max(kMinLookDistance, speed * kLookSeconds);
  CollectLegs(hero, look);
  if (lastTarget_ < 0) lastTarget_ = height;

  float best = lastTarget_;
  float bestClear = -1;
  float bestChange = kUnblocked;
  for (float candidate = gameplay.scaleBound.x; candidate <= gameplay.scaleBound.y + 1e-4f;
       candidate += kHeightStep) {
    const float clear = std::min(ClearDistance(ShapeOf(hero, candidate), look), look);
    const float change = std::abs(candidate - lastTarget_);
    if (clear > bestClear + 1e-3f ||
        (std::abs(clear - bestClear) <= 1e-3f && change < bestChange)) {
      best = candidate;
      bestClear = clear;
      bestChange = change;
    }
  }
  lastTarget_ = best;
  return best;
}

FitPolicy::Shape FitPolicy::ShapeOf(const Hero& hero, float height) const {
  // World half size per unit of the hero's shape scale, from its body collider.
  const auto* box = hero.visula->gameObject()->GetComponentInChildren<engine::BoxCollider>();
  const glm::vec3 shapeScale = glm::max(hero.visula->localScale(), glm::vec3(1e-3f));
  glm::vec3 unit(0.5f);
  if (box) unit = box->size * box->transform()->lossyScale() * 0.5f / shapeScale;
  const glm::vec3 half = unit * glm::vec3(2 - height, height, 1);
  return {half, half.y + kGroundClearance};
}

void FitPolicy::CollectLegs(const Hero& hero, float look) {
  const auto& path = Road::path;
  legCount_ = 0;
  const glm::vec3 feet = hero.transform()->position();
  if (path.empty()) return;
  const int next = std::clamp(hero.movement->PathIndex(), 0, static_cast<int>(path.size()) - 1);
  glm::vec3 heading = path[next]->position() - feet;
  heading.y = 0;
  if (glm::length(heading) < 1e-3f) heading = hero.transform()->forward();
  heading = glm::normalize(heading);
  // Start behind the hero, so that obstacles it stands in are met by the sweep.
  backOffset_ = 3;
  glm::vec3 from = feet - heading * backOffset_;
  float covered = -backOffset_;
  for (size_t i = next; i < path.size() && legCount_ < 16 && covered < look; ++i) {
    const glm::vec3 to = path[i]->position();
    if (glm::length(to - from) < 1e-3f) continue;
    legs_[legCount_++] = {from, to};
    covered += glm::length(to - from);
    from = to;
  }
  if (legCount_ == 0) legs_[legCount_++] = {from, from + heading * (look + backOffset_)};
}

float FitPolicy::ClearDistance(const Shape& shape, float look) const {
  float travelled = -backOffset_;
  for (int i = 0; i < legCount_ && travelled < look; ++i) {
    const float blocked = SweepLeg(shape, legs_[i], travelled, look);
    if (blocked < kUnblocked) return blocked;
    travelled += glm::length(legs_[i].to - legs_[i].from);
  }
  return kUnblocked;
}

// The distance ahead of the hero at which the shape first meets a hazard or loses the ground
// on this leg, or kUnblocked.
float FitPolicy::SweepLeg(const Shape& shape, const Leg& leg, float travelled, float look) const {
  const glm::vec3 along = leg.to - leg.from;
  const float length = glm::length(along);
  const glm::vec3 forward = along / length;
  const glm::vec3 up(0, 1, 0);
  const glm::quat facing = Facing(forward);
  float start = 0;
  float hazard = kUnblocked;
  for (int cast = 0; cast < kMaxCastsPerLeg && start < length; ++cast) {
    const glm::vec3 centre = leg.from + forward * start + up * shape.lift;
    const auto hit = engine::Physics::BoxCast(centre, shape.halfExtents, forward, facing,
                                              length - start, kNotHero);
    if (!hit) break;
    const float at = start + hit.distance;
    if (hit.collider && IsHazard(*hit.collider) && travelled + at > -shape.halfExtents.z) {
      hazard = travelled + at;
      break;
    }
    start = at + kCastSkip;
  }
  for (float step = 0; step < length && travelled + step < std::min(hazard, look);
       step += kProbeStep) {
    if (travelled + step < 0) continue;
    if (!Supported(shape, leg.from + forward * step, forward)) return travelled + step;
  }
  return hazard;
}

// Whether ground (not a dead zone) lies under the shape's middle or one of its sides.
bool FitPolicy::Supported(const Shape& shape, const glm::vec3& feet,
                          const glm::vec3& forward) const {
  const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
  const float reach = std::max(shape.halfExtents.x - 0.05f, 0.0f);
  for (const float offset : {0.0f, -reach, reach}) {
    glm::vec3 origin = feet + side * offset + glm::vec3(0, 0.5f, 0);
    float depth = kProbeDepth;
    for (int cast = 0; cast < kMaxCastsPerLeg; ++cast) {
      const auto hit = engine::Physics::Raycast(origin, {0, -1, 0}, depth, kNotHero);
      if (!hit || !hit.collider) break;
      if (IsHazard(*hit.collider)) break;
      if (!hit.collider->isTrigger) return true;
      origin.y -= hit.distance + kCastSkip;
      depth -= hit.distance + kCastSkip;
    }
  }
  return false;
}

bool FitPolicy::IsHazard(const engine::Collider& collider) {
  const engine::GameObject* object = collider.gameObject();
  return object->GetComponentInParent<Obstacle>() || object->GetComponentInParent<DeadZone>();
}
