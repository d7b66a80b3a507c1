#include "app/FitPolicy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
#include "world/PhysicsLayer.h"
#include "world/Road.h"

namespace {

constexpr std::uint32_t kNotHero = ~(1u << PhysicsLayer::Hero);
// The sweep starts this far behind the hero, so that obstacles it stands in are met.
constexpr float kBackOffset = 3;
// Gap kept between the swept box and the road surface.
constexpr float kGroundClearance = 0.08f;
// Distance between ground probes along the road, how high above the road they start and how
// far down they look.
constexpr float kProbeStep = 0.5f;
constexpr float kProbeHeight = 0.5f;
constexpr float kProbeDepth = 1.5f;
// Casts that meet harmless colliders (triggers, decorations) start again just beyond them.
constexpr int kMaxCasts = 8;
constexpr float kCastSkip = 0.02f;
constexpr float kUnblocked = std::numeric_limits<float>::infinity();

glm::quat Facing(const glm::vec3& direction) {
  return glm::quatLookAtLH(direction, glm::vec3(0, 1, 0));
}

}  // namespace

float FitPolicy::Target(const Hero& hero) {
  if (target_ < 0) target_ = hero.visula->localScale().y;
  if (--framesToPlan_ <= 0) {
    target_ = Plan(hero);
    framesToPlan_ = kFramesPerPlan;
  }
  return target_;
}

float FitPolicy::Plan(const Hero& hero) {
  const auto& gameplay = Oro::Config::Gameplay();
  const float speed = gameplay.moveSpeed * std::max(hero.movement->SpeedFactor(), 1.0f);
  const float look = std::max(kMinLookDistance, speed * kLookSeconds);
  CollectLegs(hero, look);
  SampleGround(look);
  const glm::vec3 unit = HalfSizePerShapeUnit(hero);

  float best = target_;
  float bestClear = -1;
  float bestChange = kUnblocked;
  for (float candidate = gameplay.scaleBound.x; candidate <= gameplay.scaleBound.y + 1e-4f;
       candidate += kHeightStep) {
    const float clear = std::min(ClearDistance(ShapeOf(unit, candidate), look), look);
    const float change = std::abs(candidate - target_);
    if (clear > bestClear + 1e-3f ||
        (std::abs(clear - bestClear) <= 1e-3f && change < bestChange)) {
      best = candidate;
      bestClear = clear;
      bestChange = change;
    }
  }
  return best;
}

glm::vec3 FitPolicy::HalfSizePerShapeUnit(const Hero& hero) {
  const auto* box = hero.visula->gameObject()->GetComponentInChildren<engine::BoxCollider>();
  if (!box) return glm::vec3(0.5f);
  const glm::vec3 shapeScale = glm::max(hero.visula->localScale(), glm::vec3(1e-3f));
  return box->size * box->transform()->lossyScale() * 0.5f / shapeScale;
}

FitPolicy::Shape FitPolicy::ShapeOf(const glm::vec3& unit, float height) {
  const glm::vec3 half = unit * glm::vec3(2 - height, height, 1);
  return {half, half.y + kGroundClearance};
}

// The road ahead as straight legs between waypoints, from behind the hero to `look` ahead.
void FitPolicy::CollectLegs(const Hero& hero, float look) {
  legs_.clear();
  const auto& path = Road::path();
  const glm::vec3 feet = hero.transform()->position();
  glm::vec3 heading = hero.transform()->forward();
  const int next =
      path.empty() ? 0
                   : std::clamp(hero.movement->PathIndex(), 0, static_cast<int>(path.size()) - 1);
  if (!path.empty()) {
    const glm::vec3 toWaypoint = path[next]->position() - feet;
    if (glm::length(glm::vec2(toWaypoint.x, toWaypoint.z)) > 1e-3f) {
      heading = glm::vec3(toWaypoint.x, 0, toWaypoint.z);
    }
  }
  heading = glm::normalize(heading);
  glm::vec3 from = feet - heading * kBackOffset;
  float start = -kBackOffset;
  for (size_t i = next; i < path.size() && start < look; ++i) {
    const glm::vec3 to = path[i]->position();
    const float length = glm::length(to - from);
    if (length < 1e-3f) continue;
    legs_.push_back({from, to, start});
    start += length;
    from = to;
  }
  if (legs_.empty()) legs_.push_back({from, from + heading * (look + kBackOffset), start});
}

void FitPolicy::SampleGround(float look) {
  ground_.clear();
  for (const Leg& leg : legs_) {
    const glm::vec3 along = leg.to - leg.from;
    const float length = glm::length(along);
    const glm::vec3 forward = along / length;
    const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    for (float step = std::max(0.0f, -leg.start); step < length && leg.start + step < look;
         step += kProbeStep) {
      const glm::vec3 feet = leg.from + forward * step;
      ground_.push_back({feet, side, leg.start + step, GroundUnder(feet)});
    }
  }
}

float FitPolicy::ClearDistance(const Shape& shape, float look) const {
  float hazard = kUnblocked;
  for (const Leg& leg : legs_) {
    if (leg.start >= look) break;
    hazard = HazardOnLeg(shape, leg);
    if (hazard < kUnblocked) break;
  }
  return std::min(hazard, FirstHole(shape, std::min(hazard, look)));
}

// The distance ahead of the hero at which the swept shape first meets a hazard on this leg.
float FitPolicy::HazardOnLeg(const Shape& shape, const Leg& leg) const {
  const glm::vec3 along = leg.to - leg.from;
  const float length = glm::length(along);
  const glm::vec3 forward = along / length;
  const glm::quat facing = Facing(forward);
  float start = 0;
  for (int cast = 0; cast < kMaxCasts && start < length; ++cast) {
    const glm::vec3 centre = leg.from + forward * start + glm::vec3(0, shape.lift, 0);
    const auto hit = engine::Physics::BoxCast(centre, shape.halfExtents, forward, facing,
                                              length - start, kNotHero);
    if (!hit) break;
    const float at = start + hit.distance;
    if (hit.collider && IsHazard(*hit.collider) && leg.start + at > -shape.halfExtents.z) {
      return leg.start + at;
    }
    start = at + kCastSkip;
  }
  return kUnblocked;
}

// The first sample before `before` where neither the middle nor a side of the shape has
// ground under it.
float FitPolicy::FirstHole(const Shape& shape, float before) const {
  const float reach = std::max(shape.halfExtents.x - 0.05f, 0.0f);
  for (const GroundSample& sample : ground_) {
    if (sample.ahead >= before) break;
    if (sample.middleSupported) continue;
    if (GroundUnder(sample.feet - sample.side * reach)) continue;
    if (GroundUnder(sample.feet + sample.side * reach)) continue;
    return sample.ahead;
  }
  return kUnblocked;
}

// Whether solid ground, not a dead zone, lies just under this point of the road.
bool FitPolicy::GroundUnder(const glm::vec3& point) {
  glm::vec3 origin = point + glm::vec3(0, kProbeHeight, 0);
  float depth = kProbeDepth;
  for (int cast = 0; cast < kMaxCasts && depth > 0; ++cast) {
    const auto hit = engine::Physics::Raycast(origin, {0, -1, 0}, depth, kNotHero);
    if (!hit || !hit.collider || IsHazard(*hit.collider)) return false;
    if (!hit.collider->isTrigger) return true;
    origin.y -= hit.distance + kCastSkip;
    depth -= hit.distance + kCastSkip;
  }
  return false;
}

bool FitPolicy::IsHazard(const engine::Collider& collider) {
  const engine::GameObject* object = collider.gameObject();
  return object->GetComponentInParent<Obstacle>() || object->GetComponentInParent<DeadZone>();
}
