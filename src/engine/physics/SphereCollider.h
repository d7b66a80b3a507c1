#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around the centre; its radius grows with the largest axis of its object's scale.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  template <class F>
  void Fields(F& f) {
    Collider::Fields(f);
    f("radius", radius);
  }

 protected:
  glm::vec4 Measures(const glm::vec3& scale) const override;
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec4& measures) const override;
  bool FitShape(btCollisionShape& shape, const glm::vec4& measures) const override;
};

}  // namespace engine
