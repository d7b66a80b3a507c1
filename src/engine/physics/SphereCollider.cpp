/*
 * Turns a radius and the object's scale into a Bullet sphere, which later size changes adjust in
 * place.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"

REGISTER_COMPONENT_AS(engine::SphereCollider, "SphereCollider");

namespace engine {

// The world radius.
glm::vec4 SphereCollider::Measures(const glm::vec3& scale) const {
  const glm::vec3 size = glm::abs(scale);
  const float largest = std::max({size.x, size.y, size.z});
  // A mirrored axis or negative radius counts by its size: radius 0.5 at scale (1, -3, 2) gives
  // 1.5. The floor keeps a zero scale from making an empty sphere.
  return {std::max(std::abs(radius) * largest, kMinimumSize), 0.0f, 0.0f, 0.0f};
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec4& measures) const {
  return std::make_unique<btSphereShape>(measures.x);
}

bool SphereCollider::FitShape(btCollisionShape& shape, const glm::vec4& measures) const {
  static_cast<btSphereShape&>(shape).setUnscaledRadius(measures.x);
  return true;
}

}  // namespace engine
