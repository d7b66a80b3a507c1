#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

// Scene-wide lighting: the ambient light and an optional linear distance fog. The first
// enabled one counts; without one the defaults below apply.
class RenderSettings : public Component {
 public:
  ~RenderSettings() override;
  // The settings in force, or null for the defaults.
  static RenderSettings* current();
  // The settings in force, or the App's unattached one holding the defaults.
  static const RenderSettings& active();

  glm::vec4 ambientLight{0.4f, 0.4f, 0.45f, 1.0f};
  bool fog = false;
  glm::vec4 fogColor{0.8f, 0.85f, 0.9f, 1.0f};
  // Distances from the camera where the fog starts and where it hides everything.
  float fogStartDistance = 20.0f;
  float fogEndDistance = 300.0f;

  template <class F>
  void Fields(F& f) {
    f("ambientLight", ambientLight);
    f("fog", fog);
    f("fogColor", fogColor);
    f("fogStartDistance", fogStartDistance);
    f("fogEndDistance", fogEndDistance);
  }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
