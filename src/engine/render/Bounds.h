#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box: centre and half size.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }

  // The box around this one carried through `matrix` (rotation, scale and translation).
  Bounds Transformed(const glm::mat4& matrix) const {
    const glm::vec3 newCenter = glm::vec3(matrix * glm::vec4(center, 1.0f));
    glm::vec3 newExtents(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
      newExtents += glm::abs(glm::vec3(matrix[axis])) * extents[axis];
    }
    return {newCenter, newExtents};
  }
};

}  // namespace engine
