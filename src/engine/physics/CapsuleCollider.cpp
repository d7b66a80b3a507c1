/*
 * Reduces a capsule to world measures and picks the Bullet capsule class for its axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"

REGISTER_COMPONENT_AS(engine::CapsuleCollider, "CapsuleCollider");

namespace engine {

// World radius, length of the cylinder between the ends, and the axis.
glm::vec4 CapsuleCollider::Measures(const glm::vec3& scale) const {
  const int axis = std::clamp(static_cast<int>(direction), 0, 2);
  const glm::vec3 size = glm::abs(scale);
  // The ends stay round under uneven scale, so the larger cross scale sets the radius.
  const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
  const float worldRadius = std::max(std::abs(radius) * across, kMinimumSize);
  // Radius 0.5 and height 2 at scale 1 leave a cylinder of 1; a height below the diameter gives 0,
  // a ball.
  const float cylinder = std::max(std::abs(height) * size[axis] - 2.0f * worldRadius, 0.0f);
  return {worldRadius, cylinder, 0.0f, static_cast<float>(axis)};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const glm::vec4& measures) const {
  // Measures carries the axis in w, so a new direction also makes Collider::Fits fail.
  switch (static_cast<int>(measures.w)) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(measures.x, measures.y);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(measures.x, measures.y);
    default:
      return std::make_unique<btCapsuleShape>(measures.x, measures.y);
  }
}

}  // namespace engine
