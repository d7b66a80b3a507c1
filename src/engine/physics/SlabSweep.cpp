/*
 * Reduces a moving box against a still one to a point against a grown box. Each axis gives the
 * span of travel during which the two overlap; they meet when the latest entry comes before the
 * earliest exit.
 */
#include "engine/physics/SlabSweep.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <utility>

namespace engine {

bool IsSlabShape(const btCollisionShape& shape) {
  return shape.getShapeType() == BOX_SHAPE_PROXYTYPE;
}

std::optional<SlabContact> SlabSweep(const btVector3& half, const btVector3& start,
                                     const btVector3& travel, const btVector3& reach,
                                     btScalar touching) {
  // The moving box's centre against the still box grown by the moving box's half extents.
  btScalar enter = -BT_LARGE_FLOAT;
  btScalar leave = BT_LARGE_FLOAT;
  int entryAxis = -1;
  for (int i = 0; i < 3; ++i) {
    const btScalar extent = reach[i] + half[i] + touching;
    // Without movement on this axis the division has no meaning: the axis either rules out a
    // meeting or sets no limit.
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
  // With start -5, travel 10 and extent 1 on one axis, near is 0.4 and far 0.6, so enter is 0.4.
  // No travel at all leaves entryAxis at -1.
  if (entryAxis < 0 || !(enter > 0) || !(enter < leave) || enter > 1) return std::nullopt;

  const btVector3 centre = start + travel * enter;
  btVector3 normal(0, 0, 0);
  normal[entryAxis] = travel[entryAxis] > 0 ? -1 : 1;
  btVector3 point(0, 0, 0);
  for (int i = 0; i < 3; ++i) {
    const btScalar low = std::max(centre[i] - half[i], -reach[i]);
    const btScalar high = std::min(centre[i] + half[i], reach[i]);
    point[i] = i == entryAxis ? normal[i] * reach[i] : (low + high) / 2;
  }
  return SlabContact{enter, normal, point};
}

}  // namespace engine
