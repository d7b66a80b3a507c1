#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

#include "engine/physics/SlabSweep.h"

namespace engine {

// A ray met against the collision objects of a world as btCollisionWorld::rayTest meets them:
// the same candidates from the broad phase, the same results handed to the callback. Boxes, and
// bodies made of boxes, are met by a slab test in their own frame, exact to their edges, which
// Bullet's convex ray test rounds by the box's margin, and like it meeting a box within a tenth
// of a millimetre; any other shape goes through Bullet's ray test.
class RaySweep {
 public:
  RaySweep(const btVector3& from, const btVector3& to);

  // Every object whose bounds the ray passes through, in the broad phase's order.
  void Through(btCollisionWorld& world, btCollisionWorld::RayResultCallback& callback) const;
  // One object.
  void Against(const btCollisionObject& object,
               btCollisionWorld::RayResultCallback& callback) const;

 private:
  std::optional<SlabContact> Slab(const btBoxShape& target, const btTransform& pose) const;
  // Slab tests of every part of the object; false (nothing reported) when a part is no box.
  bool Direct(const btCollisionObject& object, btCollisionWorld::RayResultCallback& callback) const;
  static void Report(const btCollisionObject& object, int part, const SlabContact& contact,
                     btCollisionWorld::RayResultCallback& callback);

  btTransform from_;
  btTransform to_;
};

}  // namespace engine
