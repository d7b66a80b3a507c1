#pragma once

#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/RaycastHit.h"

namespace engine {

// Queries against the colliders of the physics world as of its last step, triggers
// included. A layer mask holds one bit per layer; colliders on other layers are not seen, nor
// are colliders that already hold the start of the cast.
class Physics {
 public:
  static constexpr std::uint32_t kAllLayers = ~0u;
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  // The first collider along the ray.
  static RaycastHit Raycast(const glm::vec3& origin, const glm::vec3& direction,
                            float maxDistance = kUnlimited, std::uint32_t layerMask = kAllLayers);
  // The first collider that a box, turned by `orientation`, meets as it moves from `center`
  // along `direction`.
  static RaycastHit BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                            const glm::vec3& direction,
                            const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                            float maxDistance = kUnlimited, std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine
