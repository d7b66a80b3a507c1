#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect,
                                                              glm::vec2 screenPoint,
                                                              glm::vec2& localPoint) {
  rect.ForceUpdateRectTransforms();
  const glm::mat4 toWorld = rect.localToWorldMatrix();
  // The ray through the screen point runs along z; it meets the rectangle's plane once.
  const glm::vec3 origin(toWorld[3]);
  const glm::vec3 normal = glm::cross(glm::vec3(toWorld[0]), glm::vec3(toWorld[1]));
  if (std::abs(normal.z) < 1e-6f) return false;
  const float z =
      (glm::dot(normal, origin) - normal.x * screenPoint.x - normal.y * screenPoint.y) / normal.z;
  const glm::vec4 local = glm::inverse(toWorld) * glm::vec4(screenPoint, z, 1.0f);
  localPoint = glm::vec2(local);
  return true;
}

}  // namespace engine
