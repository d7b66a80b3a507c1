#pragma once

#include "engine/core/Component.h"

namespace engine {

// The eye of a view. The first enabled camera is the main camera.
class Camera : public Component {
 public:
  ~Camera() override;
  static Camera* main();

  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  template <class F>
  void Fields(F& f) {
    f("fieldOfView", fieldOfView);
    f("nearClipPlane", nearClipPlane);
    f("farClipPlane", farClipPlane);
  }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
