/*
 * Supplies the box's part of a collider: its world half extents, a new Bullet box and an in-place
 * resize.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BulletMath.h"

REGISTER_COMPONENT_AS(engine::BoxCollider, "BoxCollider");

namespace engine {

// Half extents.
glm::vec4 BoxCollider::Measures(const glm::vec3& scale) const {
  // The absolute value allows mirrored scales: size 2 at scale -3 gives 3.
  return {glm::max(glm::abs(size * scale) * 0.5f, glm::vec3(kMinimumSize)), 0.0f};
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec4& measures) const {
  auto box = std::make_unique<btBoxShape>(bullet::ToBullet(glm::vec3(measures)));
  FitShape(*box, measures);
  return box;
}

bool BoxCollider::FitShape(btCollisionShape& shape, const glm::vec4& measures) const {
  auto& box = static_cast<btBoxShape&>(shape);
  const glm::vec3 halfExtents(measures);
  // Bullet keeps the margin inside the box; a thin box gets a thin margin.
  const btScalar margin =
      std::min<btScalar>(CONVEX_DISTANCE_MARGIN,
                         0.1f * glm::min(halfExtents.x, glm::min(halfExtents.y, halfExtents.z)));
  box.setMargin(margin);
  // The stored dimensions exclude the margin, and setMargin adjusts them itself, so they are set
  // last: a smallest half extent of 0.1 gives margin 0.01 and stores 0.09.
  box.setImplicitShapeDimensions(bullet::ToBullet(halfExtents) - btVector3(margin, margin, margin));
  return true;
}

}  // namespace engine
