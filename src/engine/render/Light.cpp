/*
 * Tracks the enabled lights through EnabledSet and computes a light's direction, optionally turned
 * with the camera.
 */
#include "engine/render/Light.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/EnabledSet.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT_AS(engine::Light, "Light");

namespace engine {

Light::~Light() {
  EnabledSet<Light>::Remove(this);
}
Light* Light::main() {
  return EnabledSet<Light>::first();
}
glm::vec3 Light::direction(const glm::vec3& viewForward) const {
  const glm::vec3 authored = transform()->forward();
  // A view straight up or down has no yaw, so the authored direction stands.
  if (!followCameraYaw || (viewForward.x == 0.0f && viewForward.z == 0.0f)) return authored;
  // Yaw is measured from +Z: a view along +X gives 90 degrees, turning an authored +Z to +X.
  const float yaw = std::atan2(viewForward.x, viewForward.z);
  return glm::vec3(glm::rotate(glm::mat4(1.0f), yaw, glm::vec3(0.0f, 1.0f, 0.0f)) *
                   glm::vec4(authored, 0.0f));
}
void Light::OnEnable() {
  EnabledSet<Light>::Add(this);
}
void Light::OnDisable() {
  EnabledSet<Light>::Remove(this);
}

}  // namespace engine
