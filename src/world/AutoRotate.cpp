/*
 * Turns its transform a little each frame, scaling the degrees-per-second rotation by the frame
 * time.
 */
#include "world/AutoRotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT_AS(AutoRotate, "AutoRotate");

void AutoRotate::Update() {
  const glm::vec3 radians = glm::radians(rotation * engine::Time::deltaTime());
  const glm::quat turn = glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) *
                         glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
                         glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
  // Multiplying on the right applies the turn in the object's local axes, not its parent's.
  transform()->SetLocalRotation(transform()->localRotation() * turn);
}
