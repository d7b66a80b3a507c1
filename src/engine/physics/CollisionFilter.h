#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btCollisionShape;

namespace engine {

// Decides which Bullet objects may touch: their layers must meet, and at least one must be a
// dynamic body, or one a trigger and one part of a body. Inside a body, each of its colliders
// is held to its own layer.
class CollisionFilter : public btOverlapFilterCallback {
 public:
  CollisionFilter();

  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

 private:
  // Bullet's test for the parts of compound shapes.
  static bool ChildrenMeet(const btCollisionShape* first, const btCollisionShape* second);
};

}  // namespace engine
