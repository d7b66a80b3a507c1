#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A directional light shining along its object's forward axis. The first enabled light lights
// the scene.
class Light : public Component {
 public:
  ~Light() override;
  static Light* main();

  glm::vec4 color{1.0f};
  float intensity = 1.0f;

  template <class F>
  void Fields(F& f) {
    f("color", color);
    f("intensity", intensity);
  }

  // The way the light travels, in world space.
  glm::vec3 direction() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
