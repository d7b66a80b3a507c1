/*
 * Answers ray and box queries against the colliders in the Bullet world. Each query first has
 * Course turn the direction and distance into a unit vector and a capped length, then sends a
 * RaySweep or BoxSweep whose callback receives the hits Bullet finds. The callback traces the hit
 * object and part back to a Collider, drops hits on unasked layers or at the very start, and
 * either keeps the nearest one or gathers one per collider. Hits are held as fractions of the
 * cast, so the length from Course must also be the one that turns them back into distances.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxSweep.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaySweep.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Casts reach no farther than this, however far they are asked to.
constexpr float kFarthest = 1e5f;
// Serves two ends: a direction no longer than this counts as no direction, and a box half extent
// is raised to at least this.
constexpr float kSmallest = 1e-4f;

// A hit without a collider fails here, so callers need no null check of their own. Layer 9 gives
// bit 512 and passes any mask containing it; a layer outside 0..31 is tested as layer 0, because
// Bit maps it there.
bool OnLayers(const Collider* collider, std::uint32_t mask) {
  return collider && (LayerMatrix::Bit(collider->gameObject()->layer()) & mask) != 0;
}

// Whether any collider of a Bullet object is on the asked layers, as they are now.
bool AnyOnLayers(const btBroadphaseProxy& proxy, std::uint32_t mask) {
  // Bullet keeps the collision object that owns a broad phase proxy in its client pointer.
  const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
  const btCollisionShape* shape = object.getCollisionShape();
  // A plain shape counts as a single part with index 0; a compound shape without children yields
  // no parts and so is skipped.
  const int parts =
      shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getNumChildShapes() : 1;
  for (int i = 0; i < parts; ++i) {
    // One matching part lets the whole object through, so this is only a coarse filter. The
    // callbacks check the layer of the part really hit once more.
    if (OnLayers(Collider::Owning(object, i), mask)) return true;
  }
  return false;
}

// For a compound shape Bullet reports the child's index in the triangle field. Without shape info
// there is no part to name, which -1 expresses.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

// The transform is the body's when the collider belongs to one, so a hit on a child object's
// collider reports the body's transform, while `collider` still names the exact part.
RaycastHit HitOf(Collider& collider, float distance, const btVector3& point,
                 const btVector3& normal) {
  RaycastHit hit;
  hit.hit = true;
  hit.distance = distance;
  hit.point = bullet::ToGlm(point);
  hit.normal = bullet::ToGlm(normal);
  hit.collider = &collider;
  Rigidbody* body = collider.attachedRigidbody();
  hit.rigidbody = body;
  hit.transform = body ? body->transform() : collider.transform();
  return hit;
}

// The nearest accepted hit of a cast.
struct Nearest {
  std::uint32_t mask;
  Collider* collider = nullptr;
  // Starts at the far end of the cast. As Accepts compares strictly, a contact exactly at the end
  // does not count, and of two equal fractions the first reported stays.
  btScalar fraction = 1;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};

  // Whether the hit counts: on the asked layers and not where the cast starts.
  bool Accepts(Collider* hit, btScalar hitFraction) const {
    // Fraction 0 means the shape already held the start. After a hit at 0.5, one at 0.3 replaces
    // it and a later one at 0.4 is refused.
    return hitFraction > 0 && hitFraction < fraction && OnLayers(hit, mask);
  }

  // A fraction of 0.25 on a cast of length 20 gives a distance of 5. With nothing accepted the
  // result is a default RaycastHit.
  RaycastHit Result(float castLength) const {
    return collider ? HitOf(*collider, fraction * castLength, point, normal) : RaycastHit{};
  }
};

// Every accepted hit of a cast, one per collider at its nearest contact.
struct Every {
  std::uint32_t mask;
  float castLength;
  // Refers to the caller's vector, so copies of this struct, such as the one a callback holds,
  // still fill the same storage.
  std::vector<RaycastHit>& hits;

  void Add(Collider* collider, btScalar fraction, const btVector3& point, const btVector3& normal) {
    // Written as a negation so that a NaN fraction is dropped too.
    if (!(fraction > 0) || !OnLayers(collider, mask)) return;
    const float distance = static_cast<float>(fraction) * castLength;
    // Bullet may report one collider several times. With distances 7, 4 and 9 the entry is made at
    // 7, replaced at 4 and left alone at 9.
    for (RaycastHit& hit : hits) {
      if (hit.collider != collider) continue;
      if (distance < hit.distance) hit = HitOf(*collider, distance, point, normal);
      return;
    }
    hits.push_back(HitOf(*collider, distance, point, normal));
  }

  // Hits arrive in no promised order of distance, so this has to run after the sweep has finished.
  // Colliders at equal distances may come out in either order.
  void Sort() {
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  }
};

// Only the rotation is applied, since a normal is a direction and must not pick up the object's
// position.
btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorld) {
  return inWorld ? normal : object.getWorldTransform().getBasis() * normal;
}

class RayCallback : public btCollisionWorld::RayResultCallback {
 public:
  RayCallback(std::uint32_t mask, const btVector3& from, const btVector3& to)
      : nearest{mask}, from_(from), to_(to) {
    // Bullet's default ray test against convex shapes stops short by a part of their margin.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  // Replaces Bullet's own group and mask test, so what a query sees depends on the layer mask
  // alone.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return AnyOnLayers(*proxy, nearest.mask);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    Collider* collider =
        Collider::Owning(*result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
    // Returning the old limit keeps the search as long as it was, so a refused collider does not
    // hide an accepted one behind it.
    if (!nearest.Accepts(collider, result.m_hitFraction)) return m_closestHitFraction;
    // The two limits move together: Bullet uses its own to skip what lies farther away, Accepts
    // uses the other.
    m_closestHitFraction = nearest.fraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    nearest.collider = collider;
    // A ray result carries no point, so it is worked out from the ends: from x = 0 to x = 20,
    // fraction 0.25 lies at x = 5. The ends must be those the sweep was given.
    nearest.point = from_.lerp(to_, result.m_hitFraction);
    nearest.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : result.m_collisionObject->getWorldTransform().getBasis() *
                                              result.m_hitNormalLocal;
    return m_closestHitFraction;
  }

  Nearest nearest;

 private:
  btVector3 from_;
  btVector3 to_;
};

class SweepCallback : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepCallback(std::uint32_t mask) : nearest{mask} {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return AnyOnLayers(*proxy, nearest.mask);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    Collider* collider =
        Collider::Owning(*result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo));
    if (!nearest.Accepts(collider, result.m_hitFraction)) return m_closestHitFraction;
    m_closestHitFraction = nearest.fraction = result.m_hitFraction;
    nearest.collider = collider;
    // Bullet gives this point in world space despite its name, so unlike the normal it needs no
    // turning.
    nearest.point = result.m_hitPointLocal;
    nearest.normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
  }

  Nearest nearest;
};

class RayAllCallback : public btCollisionWorld::RayResultCallback {
 public:
  RayAllCallback(Every every, const btVector3& from, const btVector3& to)
      : every(every), from_(from), to_(to) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return AnyOnLayers(*proxy, every.mask);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    const btCollisionObject& object = *result.m_collisionObject;
    every.Add(Collider::Owning(object, ChildIndex(result.m_localShapeInfo)), result.m_hitFraction,
              from_.lerp(to_, result.m_hitFraction),
              WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace));
    // The limit is left as it was, so that hits behind this one are still reported.
    return m_closestHitFraction;
  }

  Every every;

 private:
  btVector3 from_;
  btVector3 to_;
};

class SweepAllCallback : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepAllCallback(Every every) : every(every) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return AnyOnLayers(*proxy, every.mask);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    const btCollisionObject& object = *result.m_hitCollisionObject;
    every.Add(Collider::Owning(object, ChildIndex(result.m_localShapeInfo)), result.m_hitFraction,
              result.m_hitPointLocal,
              WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace));
    // As with rays, not lowering the limit keeps farther colliders in the search.
    return m_closestHitFraction;
  }

  Every every;
};

// The nearest hit of a sweep on one collider; other parts of its body's shape do not count.
class SweepTargetCallback : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepTargetCallback(const Collider& target) : target_(target) {}

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    const btCollisionObject& object = *result.m_hitCollisionObject;
    Collider* collider = Collider::Owning(object, ChildIndex(result.m_localShapeInfo));
    // A sibling part met earlier leaves the limit untouched, so it cannot cut the sweep short
    // before the target is reached.
    if (collider != &target_ || !nearest.Accepts(collider, result.m_hitFraction)) {
      return m_closestHitFraction;
    }
    m_closestHitFraction = nearest.fraction = result.m_hitFraction;
    nearest.collider = collider;
    nearest.point = result.m_hitPointLocal;
    nearest.normal = WorldNormal(object, result.m_hitNormalLocal, normalInWorldSpace);
    return m_closestHitFraction;
  }

  // The caller has named the collider, so its layer plays no part.
  Nearest nearest{Physics::kAllLayers};

 private:
  const Collider& target_;
};

// The cast's unit direction and length, or nothing when there is nothing to cast.
bool Course(const glm::vec3& direction, float maxDistance, glm::vec3& unit, float& length) {
  const float directionLength = glm::length(direction);
  // The default infinite distance becomes 100000 here, which keeps the cast's end point finite and
  // its fractions meaningful.
  length = std::min(maxDistance, kFarthest);
  // The negated comparisons also turn away NaN. A direction of (0, 0, 2) with distance 50 passes
  // and gives (0, 0, 1) and 50; a zero or negative distance does not.
  if (!(directionLength > kSmallest) || !(length > 0)) return false;
  unit = direction / directionLength;
  return true;
}

}  // namespace

RaycastHit Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                            std::uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Get();
  glm::vec3 unit;
  float length = 0;
  // Without a running app or a usable course the answer is an empty hit, not an error.
  if (!world || !Course(direction, maxDistance, unit, length)) return {};
  const btVector3 from = bullet::ToBullet(origin);
  const btVector3 to = bullet::ToBullet(origin + unit * length);
  RayCallback callback(layerMask, from, to);
  RaySweep(from, to).Through(world->dynamics(), callback);
  return callback.nearest.Result(length);
}

RaycastHit Physics::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                            const glm::vec3& direction, const glm::quat& orientation,
                            float maxDistance, std::uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Get();
  glm::vec3 unit;
  float length = 0;
  if (!world || !Course(direction, maxDistance, unit, length)) return {};
  // Negative half extents are mirrored and flat ones thickened: (0, -2, 1) becomes (0.0001, 2, 1).
  btBoxShape box(bullet::ToBullet(glm::max(glm::abs(halfExtents), glm::vec3(kSmallest))));
  const glm::quat rotation = glm::normalize(orientation);
  const btTransform from = bullet::ToBullet(center, rotation);
  // Both ends share one rotation, so the box slides without turning.
  const btTransform to = bullet::ToBullet(center + unit * length, rotation);
  SweepCallback callback(layerMask);
  BoxSweep(box, from, to).Through(world->dynamics(), callback);
  return callback.nearest.Result(length);
}

void Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         std::uint32_t layerMask, std::vector<RaycastHit>& hits) {
  // Cleared before any early return, so a query that cannot run leaves no hits of an earlier one
  // behind.
  hits.clear();
  PhysicsWorld* world = PhysicsWorld::Get();
  glm::vec3 unit;
  float length = 0;
  if (!world || !Course(direction, maxDistance, unit, length)) return;
  const btVector3 from = bullet::ToBullet(origin);
  const btVector3 to = bullet::ToBullet(origin + unit * length);
  // Takes the capped length, not maxDistance, which may be infinite and would spoil the distances.
  RayAllCallback callback(Every{layerMask, length, hits}, from, to);
  RaySweep(from, to).Through(world->dynamics(), callback);
  callback.every.Sort();
}

void Physics::BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                         const glm::vec3& direction, const glm::quat& orientation,
                         float maxDistance, std::uint32_t layerMask,
                         std::vector<RaycastHit>& hits) {
  hits.clear();
  PhysicsWorld* world = PhysicsWorld::Get();
  glm::vec3 unit;
  float length = 0;
  if (!world || !Course(direction, maxDistance, unit, length)) return;
  btBoxShape box(bullet::ToBullet(glm::max(glm::abs(halfExtents), glm::vec3(kSmallest))));
  const glm::quat rotation = glm::normalize(orientation);
  SweepAllCallback callback(Every{layerMask, length, hits});
  BoxSweep(box, bullet::ToBullet(center, rotation),
           bullet::ToBullet(center + unit * length, rotation))
      .Through(world->dynamics(), callback);
  callback.every.Sort();
}

RaycastHit Physics::BoxCastAgainst(const Collider& target, const glm::vec3& center,
                                   const glm::vec3& halfExtents, const glm::vec3& direction,
                                   const glm::quat& orientation, float maxDistance) {
  // Works on the target's own collision object and needs no world; a target without one gives an
  // empty hit.
  const btCollisionObject* object = target.collisionObject();
  glm::vec3 unit;
  float length = 0;
  if (!object || !Course(direction, maxDistance, unit, length)) return {};
  btBoxShape box(bullet::ToBullet(glm::max(glm::abs(halfExtents), glm::vec3(kSmallest))));
  const glm::quat rotation = glm::normalize(orientation);
  SweepTargetCallback callback(target);
  BoxSweep(box, bullet::ToBullet(center, rotation),
           bullet::ToBullet(center + unit * length, rotation))
      .Against(*object, callback);
  return callback.nearest.Result(length);
}

}  // namespace engine
