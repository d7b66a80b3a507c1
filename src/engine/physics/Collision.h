#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One point where two colliders touch.
struct ContactPoint {
  glm::vec3 point{0.0f};
  // Points from the other collider towards the receiving one.
  glm::vec3 normal{0.0f};
  // Negative while the shapes overlap.
  float separation = 0;
};

// A contact as one of its two colliders sees it: everything names the other side.
struct Collision {
  Ref<Collider> collider;
  // The other collider's body, empty when it is static.
  Ref<Rigidbody> rigidbody;
  // The other body's object, or the other collider's object when it is static.
  Ref<GameObject> gameObject;
  // The other side's velocity minus the receiver's at the contact, as they met in the step.
  glm::vec3 relativeVelocity{0.0f};
  std::array<ContactPoint, 4> contacts{};
  std::size_t contactCount = 0;
};

}  // namespace engine
