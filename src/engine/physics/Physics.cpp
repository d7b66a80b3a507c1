#include "engine/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Casts reach no farther than this, however far they are asked to.
constexpr float kFarthest = 1e5f;
constexpr float kSmallest = 1e-4f;

bool OnLayers(const Collider* collider, std::uint32_t mask) {
  return collider && (LayerMatrix::Bit(collider->gameObject()->layer()) & mask) != 0;
}

// Whether any collider of a Bullet object is on the asked layers, as they are now.
bool AnyOnLayers(const btBroadphaseProxy& proxy, std::uint32_t mask) {
  const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
  const btCollisionShape* shape = object.getCollisionShape();
  const int parts =
      shape->isCompound() ? static_cast<const btCompoundShape*>(shape)->getNumChildShapes() : 1;
  for (int i = 0; i < parts; ++i) {
    if (OnLayers(Collider::Owning(object, i), mask)) return true;
  }
  return false;
}

int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

// The nearest accepted hit of a cast.
struct Nearest {
  std::uint32_t mask;
  Collider* collider = nullptr;
  btScalar fraction = 1;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};

  // Whether the hit counts: on the asked layers and not where the cast starts.
  bool Accepts(Collider* hit, btScalar hitFraction) const {
    return hitFraction > 0 && hitFraction < fraction && OnLayers(hit, mask);
  }

  RaycastHit Result(float castLength) const {
    RaycastHit hit;
    if (!collider) return hit;
    hit.hit = true;
    hit.distance = static_cast<float>(fraction) * castLength;
    hit.point = bullet::ToGlm(point);
    hit.normal = bullet::ToGlm(normal);
    hit.collider = collider;
    Rigidbody* body = collider->attachedRigidbody();
    hit.rigidbody = body;
    hit.transform = body ? body->transform() : collider->transform();
    return hit;
  }
};

class RayCallback : public btCollisionWorld::RayResultCallback {
 public:
  RayCallback(std::uint32_t mask, const btVector3& from, const btVector3& to)
      : nearest{mask}, from_(from), to_(to) {
    // Bullet's default ray test against convex shapes stops short by a part of their margin.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return AnyOnLayers(*proxy, nearest.mask);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    Collider* collider =
        Collider::Owning(*result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
    if (!nearest.Accepts(collider, result.m_hitFraction)) return m_closestHitFraction;
    m_closestHitFraction = nearest.fraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    nearest.collider = collider;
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
    nearest.point = result.m_hitPointLocal;
    nearest.normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
  }

  Nearest nearest;
};

// The cast's unit direction and length, or nothing when there is nothing to cast.
bool Course(const glm::vec3& direction, float maxDistance, glm::vec3& unit, float& length) {
  const float directionLength = glm::length(direction);
  length = std::min(maxDistance, kFarthest);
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
  if (!world || !Course(direction, maxDistance, unit, length)) return {};
  const btVector3 from = bullet::ToBullet(origin);
  const btVector3 to = bullet::ToBullet(origin + unit * length);
  RayCallback callback(layerMask, from, to);
  world->dynamics().rayTest(from, to, callback);
  return callback.nearest.Result(length);
}

RaycastHit Physics::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                            const glm::vec3& direction, const glm::quat& orientation,
                            float maxDistance, std::uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Get();
  glm::vec3 unit;
  float length = 0;
  if (!world || !Course(direction, maxDistance, unit, length)) return {};
  btBoxShape box(bullet::ToBullet(glm::max(glm::abs(halfExtents), glm::vec3(kSmallest))));
  const glm::quat rotation = glm::normalize(orientation);
  const btTransform from = bullet::ToBullet(center, rotation);
  const btTransform to = bullet::ToBullet(center + unit * length, rotation);
  SweepCallback callback(layerMask);
  world->dynamics().convexSweepTest(&box, from, to, callback);
  return callback.nearest.Result(length);
}

}  // namespace engine
