/*
 * Settles for Bullet which pairs may produce contacts, in two stages. The broadphase asks about
 * whole objects, comparing layer bits first and kinds of object second. For compound shapes the
 * narrow phase then asks again about single children, through the hooks the constructor installs,
 * so one part of a body can be refused while another touches.
 */
#include "engine/physics/CollisionFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"

namespace engine {

namespace {

bool LayersMeet(const btBroadphaseProxy& first, const btBroadphaseProxy& second) {
  return (first.m_collisionFilterGroup & second.m_collisionFilterMask) != 0 &&
         (second.m_collisionFilterGroup & first.m_collisionFilterMask) != 0;
}

bool IsTrigger(const btCollisionObject& object) {
  return !object.hasContactResponse();
}

// Without a dynamic object in the pair a trigger is required, and one side must be kinematic: a
// kinematic body meets a static trigger, but two static triggers do not meet.
bool KindsMeet(const btCollisionObject& first, const btCollisionObject& second) {
  if (!first.isStaticOrKinematicObject() || !second.isStaticOrKinematicObject()) return true;
  const bool eitherTrigger = IsTrigger(first) || IsTrigger(second);
  const bool eitherMoves = !first.isStaticObject() || !second.isStaticObject();
  return eitherTrigger && eitherMoves;
}

}  // namespace

CollisionFilter::CollisionFilter() {
  // These hooks are globals of Bullet, shared by all worlds in the process, hence a static
  // function.
  gCompoundChildShapePairCallback = &ChildrenMeet;
  gCompoundCompoundChildShapePairCallback = &ChildrenMeet;
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* first,
                                              btBroadphaseProxy* second) const {
  if (!LayersMeet(*first, *second)) return false;
  const auto* firstObject = static_cast<const btCollisionObject*>(first->m_clientObject);
  const auto* secondObject = static_cast<const btCollisionObject*>(second->m_clientObject);
  return KindsMeet(*firstObject, *secondObject);
}

bool CollisionFilter::ChildrenMeet(const btCollisionShape* first, const btCollisionShape* second) {
  const auto* firstCollider = static_cast<const Collider*>(first->getUserPointer());
  const auto* secondCollider = static_cast<const Collider*>(second->getUserPointer());
  // A shape with a null user pointer passes, as it has no collider whose layer could refuse.
  return !firstCollider || !secondCollider || firstCollider->Meets(*secondCollider);
}

}  // namespace engine
