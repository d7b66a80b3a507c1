#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A directional light shining along its object's forward axis. The first enabled light lights
// the scene. One that follows the camera's yaw keeps its angle to the view: authored for a camera
// looking down +Z, it turns about the vertical with the main camera, so what the camera faces
// stays lit wherever it looks.
class Light : public Component {
 public:
  ~Light() override;
  static Light* main();

  glm::vec4 color{1.0f};
  float intensity = 1.0f;
  bool followCameraYaw = false;

  template <class F>
  void Fields(F& f) {
    f("color", color);
    f("intensity", intensity);
    f("followCameraYaw", followCameraYaw);
  }

  // The way the light travels, in world space, seen by a camera looking along `viewForward`.
  glm::vec3 direction(const glm::vec3& viewForward = {0.0f, 0.0f, 1.0f}) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
