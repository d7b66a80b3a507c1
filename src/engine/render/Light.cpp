/*
 * Registers the component and tracks enabled lights in a shared set, from which main() takes the
 * first.
 */
#include "engine/render/Light.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/EnabledSet.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT_AS(engine::Light, "Light");

namespace engine {

// Keeps a destroyed light out of the set even if OnDisable did not run.
Light::~Light() {
  EnabledSet<Light>::Remove(this);
}
Light* Light::main() {
  return EnabledSet<Light>::first();
}
glm::vec3 Light::direction() const {
  return transform()->forward();
}
void Light::OnEnable() {
  EnabledSet<Light>::Add(this);
}
void Light::OnDisable() {
  EnabledSet<Light>::Remove(this);
}

}  // namespace engine
