/*
 * Casts one ray, either through a world's broad phase or at a single object. Against tries Direct
 * first, which solves boxes and all-box compounds with Slab and hands each contact to Report; what
 * Direct declines goes to Bullet's own test. Results meet only in the caller's callback, whose
 * closest fraction decides whether a further contact is still passed on.
 */
#include "engine/physics/RaySweep.h"

#include "engine/physics/CastCandidates.h"

namespace engine {

RaySweep::RaySweep(const btVector3& from, const btVector3& to)
    : from_(btQuaternion::getIdentity(), from), to_(btQuaternion::getIdentity(), to) {}

void RaySweep::Through(btCollisionWorld& world,
                       btCollisionWorld::RayResultCallback& callback) const {
  CastCandidates candidates(*this, from_.getOrigin(), to_.getOrigin(), callback);
  world.getBroadphase()->rayTest(from_.getOrigin(), to_.getOrigin(), candidates);
}

void RaySweep::Against(const btCollisionObject& object,
                       btCollisionWorld::RayResultCallback& callback) const {
  if (Direct(object, callback)) return;
  btCollisionWorld::rayTestSingle(from_, to_, const_cast<btCollisionObject*>(&object),
                                  object.getCollisionShape(), object.getWorldTransform(), callback);
}

bool RaySweep::Direct(const btCollisionObject& object,
                      btCollisionWorld::RayResultCallback& callback) const {
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  if (IsSlabShape(shape)) {
    if (auto contact = Slab(static_cast<const btBoxShape&>(shape), pose)) {
      Report(object, -1, *contact, callback);
    }
    // A miss is a full answer too: returning false here would make Against test the box again
    // through Bullet.
    return true;
  }
  if (!shape.isCompound()) return false;
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  const int parts = compound.getNumChildShapes();
  // All children are checked before one is reported, because a fallback after a report would have
  // Bullet report the same parts twice. A nested compound is no box, so it sends the whole object
  // to Bullet.
  for (int i = 0; i < parts; ++i) {
    if (!IsSlabShape(*compound.getChildShape(i))) return false;
  }
  for (int i = 0; i < parts; ++i) {
    const auto& box = static_cast<const btBoxShape&>(*compound.getChildShape(i));
    if (auto contact = Slab(box, pose * compound.getChildTransform(i))) {
      Report(object, i, *contact, callback);
    }
  }
  return true;
}

std::optional<SlabContact> RaySweep::Slab(const btBoxShape& target, const btTransform& pose) const {
  // The transpose undoes the basis only while it is a pure rotation, so poses must carry no scale.
  const btMatrix3x3 toTarget = pose.getBasis().transpose();
  auto contact = SlabSweep(btVector3(0, 0, 0), toTarget * (from_.getOrigin() - pose.getOrigin()),
                           toTarget * (to_.getOrigin() - from_.getOrigin()),
                           target.getHalfExtentsWithMargin(), kRayTouchingDistance);
  if (contact) contact->normal = pose.getBasis() * contact->normal;
  return contact;
}

void RaySweep::Report(const btCollisionObject& object, int part, const SlabContact& contact,
                      btCollisionWorld::RayResultCallback& callback) {
  // An equal fraction keeps the earlier contact, and the negated test also drops a NaN fraction.
  if (!(contact.fraction < callback.m_closestHitFraction)) return;
  // A part of a compound is told by its child index, as Bullet's ray test tells it.
  btCollisionWorld::LocalShapeInfo info;
  info.m_shapePart = -1;
  info.m_triangleIndex = part;
  btCollisionWorld::LocalRayResult result(&object, part >= 0 ? &info : nullptr, contact.normal,
                                          contact.fraction);
  // The true says that the normal is already in world space, as Slab has rotated it back.
  callback.addSingleResult(result, true);
}

}  // namespace engine
