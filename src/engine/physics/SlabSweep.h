#pragma once

#include <LinearMath/btVector3.h>

#include <optional>

class btCollisionShape;

namespace engine {

// Boxes this close meet, as in Bullet's box casts, which stop this far short of a contact: a
// box that slides along a face it touches meets it, and a cast that starts touching meets
// nothing. Bullet's ray test stops within a tenth of that.
inline constexpr btScalar kTouchingDistance = 1e-3f;
inline constexpr btScalar kRayTouchingDistance = 1e-4f;

// Where a box meets an axis-aligned box of half extents `reach` about the origin, both in the
// latter's frame.
struct SlabContact {
  // Of the way along `travel`.
  btScalar fraction;
  // Out of the face met.
  btVector3 normal;
  // On the face met, amid the part the moving box covers.
  btVector3 point;
};

// Whether the slab test meets the shape: a box.
bool IsSlabShape(const btCollisionShape& shape);

// The first contact of a box of half extents `half` (zero for a ray) moving from `start` by
// `travel`, taking boxes within `touching` for touching; null when it misses, or when it starts
// inside or touching.
std::optional<SlabContact> SlabSweep(const btVector3& half, const btVector3& start,
                                     const btVector3& travel, const btVector3& reach,
                                     btScalar touching);

}  // namespace engine
