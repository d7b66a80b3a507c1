#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or a swept shape met first.
struct RaycastHit {
  bool hit = false;
  // Along the cast direction, from its start.
  float distance = 0;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  // The body's transform when the collider belongs to a body, else the collider's own.
  Ref<Transform> transform;

  explicit operator bool() const { return hit; }
};

}  // namespace engine
