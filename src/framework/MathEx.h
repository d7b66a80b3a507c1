#pragma once

#include <glm/glm.hpp>

namespace Brevon {

// Random points.
class MathEx {
 public:
  // A random point on the edge of a width x height rectangle centred on the origin.
  static glm::vec2 RandomOnRectEdge(float width, float height);
  // Each component c replaced by a uniform value in -c ... c.
  static glm::vec2 Randomize(const glm::vec2& self);
  static glm::vec3 Randomize(const glm::vec3& self);
};

}  // namespace Brevon
