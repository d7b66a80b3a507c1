/*
 * Sweeps a box along a straight line and hands its hits to a Bullet callback. Through collects
 * candidates from the broad phase, and CastCandidates passes the wanted ones to Against. Against
 * tries the slab tests of Direct first and turns to Bullet's general sweep only when Direct
 * declines.
 */
#include "engine/physics/BoxSweep.h"

#include "engine/physics/CastCandidates.h"

namespace engine {

namespace {

// A turn entry this close to 0 counts as 0: float quarter turns come out about 1e-7 off.
constexpr btScalar kAxisTolerance = 1e-5f;

}  // namespace

// The box is kept by reference and must outlive the sweep; the poses and half extents are copies.
BoxSweep::BoxSweep(const btBoxShape& box, const btTransform& from, const btTransform& to)
    : box_(box), from_(from), to_(to), halfExtents_(box.getHalfExtentsWithMargin()) {}

void BoxSweep::Through(btCollisionWorld& world,
                       btCollisionWorld::ConvexResultCallback& callback) const {
  btVector3 boundsMin;
  btVector3 boundsMax;
  // Only the turn goes into the bounds: the broad phase adds them to the ray's path, so the
  // position must not count twice.
  box_.getAabb(btTransform(from_.getBasis()), boundsMin, boundsMax);
  CastCandidates candidates(*this, from_.getOrigin(), to_.getOrigin(), callback);
  world.getBroadphase()->rayTest(from_.getOrigin(), to_.getOrigin(), candidates, boundsMin,
                                 boundsMax);
}

void BoxSweep::Against(const btCollisionObject& object,
                       btCollisionWorld::ConvexResultCallback& callback) const {
  if (Direct(object, callback)) return;
  btCollisionWorld::objectQuerySingle(&box_, from_, to_, const_cast<btCollisionObject*>(&object),
                                      object.getCollisionShape(), object.getWorldTransform(),
                                      callback, 0);
}

bool BoxSweep::Direct(const btCollisionObject& object,
                      btCollisionWorld::ConvexResultCallback& callback) const {
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  if (IsSlabShape(shape)) {
    if (!LinesUp(pose.getBasis())) return false;
    if (auto contact = Slab(static_cast<const btBoxShape&>(shape), pose)) {
      Report(object, -1, *contact, callback);
    }
    // True even on a miss, since the slab test has settled it and the general sweep must not run
    // as well.
    return true;
  }
  if (!shape.isCompound()) return false;
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  const int parts = compound.getNumChildShapes();
  // Every part is checked before one is reported; otherwise a late false would let the general
  // sweep report the earlier parts again.
  for (int i = 0; i < parts; ++i) {
    const btTransform part = pose * compound.getChildTransform(i);
    if (!IsSlabShape(*compound.getChildShape(i)) || !LinesUp(part.getBasis())) return false;
  }
  for (int i = 0; i < parts; ++i) {
    const auto& box = static_cast<const btBoxShape&>(*compound.getChildShape(i));
    if (auto contact = Slab(box, pose * compound.getChildTransform(i))) {
      Report(object, i, *contact, callback);
    }
  }
  return true;
}

bool BoxSweep::LinesUp(const btMatrix3x3& basis) const {
  // Each entry is the cosine between a target axis and a cast axis. A quarter turn about z has a
  // first row like (0, -1, 0) and passes; 45 degrees gives about (0.71, -0.71, 0), two axes, and
  // fails.
  const btMatrix3x3 turn = basis.transposeTimes(from_.getBasis());
  for (int row = 0; row < 3; ++row) {
    int axes = 0;
    for (int column = 0; column < 3; ++column) axes += btFabs(turn[row][column]) > kAxisTolerance;
    if (axes != 1) return false;
  }
  return true;
}

std::optional<SlabContact> BoxSweep::Slab(const btBoxShape& target, const btTransform& pose) const {
  const btMatrix3x3 toTarget = pose.getBasis().transpose();
  const btMatrix3x3 turn = toTarget * from_.getBasis();
  btVector3 half;
  // Half extents along the target's axes: (1, 2, 3) after a quarter turn about z becomes (2, 1,
  // 3).
  for (int i = 0; i < 3; ++i) half[i] = turn[i].absolute().dot(halfExtents_);
  auto contact = SlabSweep(half, toTarget * (from_.getOrigin() - pose.getOrigin()),
                           toTarget * (to_.getOrigin() - from_.getOrigin()),
                           target.getHalfExtentsWithMargin(), kTouchingDistance);
  if (contact) {
    // Back to world space: the normal is only turned, while the point is turned and moved.
    contact->normal = pose.getBasis() * contact->normal;
    contact->point = pose(contact->point);
  }
  return contact;
}

void BoxSweep::Report(const btCollisionObject& object, int part, const SlabContact& contact,
                      btCollisionWorld::ConvexResultCallback& callback) {
  // Drops a contact no nearer than the closest so far; written negated, the test also drops a NaN
  // fraction.
  if (!(contact.fraction < callback.m_closestHitFraction)) return;
  // A part of a compound is told by its child index, as Bullet's sweep tells it.
  btCollisionWorld::LocalShapeInfo info;
  info.m_shapePart = -1;
  info.m_triangleIndex = part;
  btCollisionWorld::LocalConvexResult result(&object, part >= 0 ? &info : nullptr, contact.normal,
                                             contact.point, contact.fraction);
  // The flag says that the normal is already in world space.
  callback.addSingleResult(result, true);
}

}  // namespace engine
