#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

#include "engine/physics/SlabSweep.h"

namespace engine {

// A box moving along a straight line without turning, met against the collision objects of a
// world as btCollisionWorld::convexSweepTest meets them: the same candidates from the broad
// phase, the same results handed to the callback. A box whose axes run along the cast's (up to
// quarter turns) is met by a slab test, exact to its edges, where Bullet's general sweep rounds
// them by the boxes' margins; like Bullet's, it counts boxes within a millimetre as touching.
// Any other shape goes through Bullet's general sweep.
class BoxSweep {
 public:
  BoxSweep(const btBoxShape& box, const btTransform& from, const btTransform& to);

  // Every object whose bounds the box passes through, in the broad phase's order.
  void Through(btCollisionWorld& world, btCollisionWorld::ConvexResultCallback& callback) const;
  // One object, whatever its broad-phase filter.
  void Against(const btCollisionObject& object,
               btCollisionWorld::ConvexResultCallback& callback) const;

 private:
  // Whether a box turned by `basis` has its axes along the cast's.
  bool LinesUp(const btMatrix3x3& basis) const;
  // Where the cast first meets the box at `pose`, when it lines up; null when it misses or
  // starts inside or touching it.
  std::optional<SlabContact> Slab(const btBoxShape& target, const btTransform& pose) const;
  // Slab tests of every part of the object; false (nothing reported) when a part is not a box
  // that lines up.
  bool Direct(const btCollisionObject& object,
              btCollisionWorld::ConvexResultCallback& callback) const;
  static void Report(const btCollisionObject& object, int part, const SlabContact& contact,
                     btCollisionWorld::ConvexResultCallback& callback);

  const btBoxShape& box_;
  btTransform from_;
  btTransform to_;
  btVector3 halfExtents_;
};

}  // namespace engine
