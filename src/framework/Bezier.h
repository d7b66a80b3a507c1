#pragma once

#include <glm/glm.hpp>

namespace Brevon {

// Cubic Bezier curves given by their control points, or by two end points with a direction
// vector at each end. The parameter is not clamped.
class Bezier {
 public:
  static glm::vec3 GetPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                            const glm::vec3& p3) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
  }

  // Control points startPoint, startPoint + startDirection, endPoint + endDirection, endPoint.
  static glm::vec3 GetPoint(const glm::vec3& startPoint, const glm::vec3& startDirection,
                            const glm::vec3& endPoint, const glm::vec3& endDirection, float t) {
    return GetPoint(t, startPoint, startPoint + startDirection, endPoint + endDirection, endPoint);
  }
};

}  // namespace Brevon
