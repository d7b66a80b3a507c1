#include "engine/physics/BoxSweep.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// A turn entry this close to 0 counts as 0: float quarter turns come out about 1e-7 off.
constexpr btScalar kAxisTolerance = 1e-5f;
// Boxes this close meet, as in Bullet's sweep, which stops this far short of a contact: a box
// that slides along a face it touches meets it, and a cast that starts touching meets nothing.
constexpr btScalar kContactDistance = 1e-3f;

// The broad phase's candidates along the cast, set up as Bullet's own sweep sets them up.
class Candidates : public btBroadphaseRayCallback {
 public:
  Candidates(const BoxSweep& sweep, const btVector3& from, const btVector3& to,
             btCollisionWorld::ConvexResultCallback& callback)
      : sweep_(sweep), callback_(callback) {
    const btVector3 travel = to - from;
    const btVector3 direction = travel.fuzzyZero() ? btVector3(0, 0, 0) : travel.normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = direction.dot(travel);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can come nearer than the start.
    if (callback_.m_closestHitFraction == 0) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (callback_.needsCollision(object->getBroadphaseHandle())) sweep_.Against(*object, callback_);
    return true;
  }

 private:
  const BoxSweep& sweep_;
  btCollisionWorld::ConvexResultCallback& callback_;
};

bool IsBox(const btCollisionShape& shape) {
  return shape.getShapeType() == BOX_SHAPE_PROXYTYPE;
}

}  // namespace

BoxSweep::BoxSweep(const btBoxShape& box, const btTransform& from, const btTransform& to)
    : box_(box), from_(from), to_(to), halfExtents_(box.getHalfExtentsWithMargin()) {}

void BoxSweep::Through(btCollisionWorld& world,
                       btCollisionWorld::ConvexResultCallback& callback) const {
  btVector3 boundsMin;
  btVector3 boundsMax;
  box_.getAabb(btTransform(from_.getBasis()), boundsMin, boundsMax);
  Candidates candidates(*this, from_.getOrigin(), to_.getOrigin(), callback);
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
  if (IsBox(shape)) {
    if (!LinesUp(pose.getBasis())) return false;
    if (auto contact = Slab(static_cast<const btBoxShape&>(shape), pose)) {
      Report(object, -1, *contact, callback);
    }
    return true;
  }
  if (!shape.isCompound()) return false;
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  const int parts = compound.getNumChildShapes();
  for (int i = 0; i < parts; ++i) {
    const btTransform part = pose * compound.getChildTransform(i);
    if (!IsBox(*compound.getChildShape(i)) || !LinesUp(part.getBasis())) return false;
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
  const btMatrix3x3 turn = basis.transposeTimes(from_.getBasis());
  for (int row = 0; row < 3; ++row) {
    int axes = 0;
    for (int column = 0; column < 3; ++column) axes += btFabs(turn[row][column]) > kAxisTolerance;
    if (axes != 1) return false;
  }
  return true;
}

std::optional<BoxSweep::Contact> BoxSweep::Slab(const btBoxShape& target,
                                                const btTransform& pose) const {
  // In the target's frame, where both boxes are axis-aligned: the cast's centre against the
  // target grown by the cast's half extents.
  const btMatrix3x3 toTarget = pose.getBasis().transpose();
  const btMatrix3x3 turn = toTarget * from_.getBasis();
  const btVector3 reach = target.getHalfExtentsWithMargin();
  const btVector3 start = toTarget * (from_.getOrigin() - pose.getOrigin());
  const btVector3 travel = toTarget * (to_.getOrigin() - from_.getOrigin());
  btVector3 half;
  btScalar enter = -BT_LARGE_FLOAT;
  btScalar leave = BT_LARGE_FLOAT;
  int entryAxis = -1;
  for (int i = 0; i < 3; ++i) {
    half[i] = turn[i].absolute().dot(halfExtents_);
    const btScalar extent = reach[i] + half[i] + kContactDistance;
    if (travel[i] == 0) {
      if (btFabs(start[i]) >= extent) return std::nullopt;
      continue;
    }
    btScalar near = (-extent - start[i]) / travel[i];
    btScalar far = (extent - start[i]) / travel[i];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      entryAxis = i;
    }
    leave = std::min(leave, far);
  }
  if (entryAxis < 0 || !(enter > 0) || !(enter < leave) || enter > 1) return std::nullopt;

  const btVector3 centre = start + travel * enter;
  btVector3 normal(0, 0, 0);
  normal[entryAxis] = travel[entryAxis] > 0 ? -1 : 1;
  btVector3 point;
  for (int i = 0; i < 3; ++i) {
    const btScalar low = std::max(centre[i] - half[i], -reach[i]);
    const btScalar high = std::min(centre[i] + half[i], reach[i]);
    point[i] = i == entryAxis ? normal[i] * reach[i] : (low + high) / 2;
  }
  return Contact{enter, pose.getBasis() * normal, pose(point)};
}

void BoxSweep::Report(const btCollisionObject& object, int part, const Contact& contact,
                      btCollisionWorld::ConvexResultCallback& callback) {
  if (!(contact.fraction < callback.m_closestHitFraction)) return;
  // A part of a compound is told by its child index, as Bullet's sweep tells it.
  btCollisionWorld::LocalShapeInfo info;
  info.m_shapePart = -1;
  info.m_triangleIndex = part;
  btCollisionWorld::LocalConvexResult result(&object, part >= 0 ? &info : nullptr, contact.normal,
                                             contact.point, contact.fraction);
  callback.addSingleResult(result, true);
}

}  // namespace engine
