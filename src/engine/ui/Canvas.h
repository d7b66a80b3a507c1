#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

// The root of a UI tree drawn over the scene or in front of a camera.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;

  template <class F>
  void Fields(F& f) {
    f("renderMode", renderMode);
    f("worldCamera", worldCamera);
  }
};

}  // namespace engine
