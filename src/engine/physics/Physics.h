#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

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

  // Every collider along the ray or the box's way, each once at its nearest contact, nearest
  // first, into `hits` (cleared first; it keeps its storage, so a reused vector allocates
  // nothing).
  static void RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         std::uint32_t layerMask, std::vector<RaycastHit>& hits);
  static void BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                         const glm::vec3& direction, const glm::quat& orientation,
                         float maxDistance, std::uint32_t layerMask, std::vector<RaycastHit>& hits);
  // Where the box, moving as in BoxCast, first meets `target`, whatever else lies between.
  static RaycastHit BoxCastAgainst(const Collider& target, const glm::vec3& center,
                                   const glm::vec3& halfExtents, const glm::vec3& direction,
                                   const glm::quat& orientation, float maxDistance);
};

}  // namespace engine
