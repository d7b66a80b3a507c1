#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with half-ball ends along one local axis; `height` is the whole length, ends
// included.
class CapsuleCollider : public Collider {
 public:
  enum class Direction { X = 0, Y = 1, Z = 2 };

  float radius = 0.5f;
  float height = 2.0f;
  Direction direction = Direction::Y;

  template <class F>
  void Fields(F& f) {
    Collider::Fields(f);
    f("radius", radius);
    f("height", height);
    f("direction", direction);
  }

 protected:
  glm::vec4 Measures(const glm::vec3& scale) const override;
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec4& measures) const override;
};

}  // namespace engine
