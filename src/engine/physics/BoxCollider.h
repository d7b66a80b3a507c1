#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around the centre, turned and scaled with its object.
class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};

  template <class F>
  void Fields(F& f) {
    Collider::Fields(f);
    f("size", size);
  }

 protected:
  glm::vec4 Measures(const glm::vec3& scale) const override;
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec4& measures) const override;
  bool FitShape(btCollisionShape& shape, const glm::vec4& measures) const override;
};

}  // namespace engine
