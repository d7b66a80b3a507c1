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
#include "world/Hero.h"
#include "world/HeroIllusion.h"
#include "world/HeroMovement.h"
#include "world/Obstacle.h"
#include "world/PhysicsLayer.h"
#include "world/Road.h"

namespace {

constexpr std::uint32_t Bit(int layer) {
  return 1u << layer;
}

// The layers hazards live on; gems, the illusion's targets and knocked-away obstacles are never
// one.
constexpr std::uint32_t kHazardLayers = Bit(Obstacle::kLayer) | Bit(PhysicsLayer::HeroTrigger);
// What a ground probe may stand on or fall into.
constexpr std::uint32_t kGroundLayers =
    ~(Bit(PhysicsLayer::Hero) | Bit(PhysicsLayer::Gem) | Bit(HeroIllusion::kTargetLayer));
// The sweep starts this far behind the hero, so that obstacles it stands in are met.
constexpr float kBackOffset = 3;
// Gap kept between the swept box and the road surface.
constexpr float kGroundClearance = 0.08f;
// Distance between ground probes along the road, how high above the road they start and how
// far down they look.
constexpr float kProbeStep = 0.5f;
constexpr float kProbeHeight = 0.5f;
constexpr float kProbeDepth = 1.5f;
// Most legs, candidate shapes, hazards and ground samples a plan expects; its buffers start
// this large.
constexpr size_t kExpectedLegs = 32;
constexpr size_t kExpectedShapes = 32;
constexpr size_t kExpectedHazards = 64;
constexpr size_t kExpectedSamples = 128;
constexpr float kUnblocked = std::numeric_limits<float>::infinity();

glm::quat Facing(const glm::vec3& direction) {
  return glm::quatLookAtLH(direction, glm::vec3(0, 1, 0));
}

}  // namespace

FitPolicy::FitPolicy() {
  legs_.reserve(kExpectedLegs);
  ground_.reserve(kExpectedSamples);
  heights_.reserve(kExpectedShapes);
  shapes_.reserve(kExpectedShapes);
  hazards_.reserve(kExpectedHazards);
  hits_.reserve(kExpectedHazards);
}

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
  heights_.clear();
  for (float candidate = gameplay.scaleBound.x; candidate <= gameplay.scaleBound.y + 1e-4f;
       candidate += kHeightStep) {
    heights_.push_back(candidate);
  }
  CollectShapes(HalfSizePerShapeUnit(hero));
  SweepHazards(look);

  float best = target_;
  float bestClear = -1;
  float bestChange = kUnblocked;
  for (size_t i = 0; i < heights_.size(); ++i) {
    const float clear = std::min(ClearDistance(shapes_[i], look), look);
    const float change = std::abs(heights_[i] - target_);
    if (clear > bestClear + 1e-3f ||
        (std::abs(clear - bestClear) <= 1e-3f && change < bestChange)) {
      best = heights_[i];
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

void FitPolicy::CollectShapes(const glm::vec3& unit) {
  shapes_.clear();
  for (float height : heights_) shapes_.push_back(ShapeOf(unit, height));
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

// One sweep per leg of a box enclosing every shape, from far enough behind the leg's start
// that whatever a shape would meet there is met too; keeps the hazards it meets.
void FitPolicy::SweepHazards(float look) {
  hazards_.clear();
  glm::vec3 half(0);
  float bottom = kUnblocked;
  float top = -kUnblocked;
  for (const Shape& shape : shapes_) {
    half = glm::max(half, shape.halfExtents);
    bottom = std::min(bottom, shape.lift - shape.halfExtents.y);
    top = std::max(top, shape.lift + shape.halfExtents.y);
  }
  half.y = (top - bottom) / 2;
  const float lift = (top + bottom) / 2;
  const float backUp = 2 * half.z + kGroundClearance;
  for (Leg& leg : legs_) {
    leg.firstHazard = leg.endHazard = hazards_.size();
    if (leg.start >= look) break;
    const glm::vec3 along = leg.to - leg.from;
    const float length = glm::length(along);
    const glm::vec3 forward = along / length;
    const glm::vec3 centre = leg.from - forward * backUp + glm::vec3(0, lift, 0);
    engine::Physics::BoxCastAll(centre, half, forward, Facing(forward), length + backUp,
                                kHazardLayers, hits_);
    for (const engine::RaycastHit& hit : hits_) {
      if (hit.collider && kinds_.IsHazard(*hit.collider)) {
        hazards_.push_back({hit, hit.distance - backUp});
      }
    }
    leg.endHazard = hazards_.size();
  }
}

float FitPolicy::ClearDistance(const Shape& shape, float look) {
  float hazard = kUnblocked;
  for (const Leg& leg : legs_) {
    if (leg.start >= look) break;
    hazard = HazardOnLeg(shape, leg);
    if (hazard < kUnblocked) break;
  }
  return std::min(hazard, FirstHole(shape, std::min(hazard, look)));
}

// The distance ahead of the hero at which the swept shape first meets a hazard on this leg.
// The enclosing box met each hazard no later than any shape does, so the search stops at the
// first hazard it met beyond the nearest found.
float FitPolicy::HazardOnLeg(const Shape& shape, const Leg& leg) const {
  const glm::vec3 along = leg.to - leg.from;
  const float length = glm::length(along);
  const glm::vec3 forward = along / length;
  const glm::quat facing = Facing(forward);
  const glm::vec3 centre = leg.from + glm::vec3(0, shape.lift, 0);
  float nearest = kUnblocked;
  for (size_t i = leg.firstHazard; i < leg.endHazard; ++i) {
    const LegHazard& hazard = hazards_[i];
    if (hazard.along >= nearest) break;
    const engine::Collider* collider = hazard.hit.collider.get();
    if (!collider) continue;
    const auto hit = engine::Physics::BoxCastAgainst(*collider, centre, shape.halfExtents, forward,
                                                     facing, length);
    if (hit && leg.start + hit.distance > -shape.halfExtents.z) {
      nearest = std::min(nearest, hit.distance);
    }
  }
  return leg.start + nearest;
}

// The first sample before `before` where neither the middle nor a side of the shape has
// ground under it.
float FitPolicy::FirstHole(const Shape& shape, float before) {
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

// Whether solid ground, not a dead zone, lies just under this point of the road: the first
// collider below that is a hazard or not a trigger decides.
bool FitPolicy::GroundUnder(const glm::vec3& point) {
  engine::Physics::RaycastAll(point + glm::vec3(0, kProbeHeight, 0), {0, -1, 0}, kProbeDepth,
                              kGroundLayers, hits_);
  for (const engine::RaycastHit& hit : hits_) {
    if (!hit.collider) return false;
    if (kinds_.IsHazard(*hit.collider)) return false;
    if (!hit.collider->isTrigger) return true;
  }
  return false;
}
