#pragma once

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/Base.h"

namespace Brevon {

// Makes a perspective view's horizontal extent independent of the screen's aspect ratio.
class FitToWidthProjection : public Base {
 public:
  engine::Ref<engine::Camera> currCamera;

  template <class F>
  void Fields(F& f) {
    f("currCamera", currCamera);
  }

  // Replaces the camera's horizontal and vertical projection scale from its field of view.
  void Apply(engine::Camera& camera);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPreRender(engine::Camera& camera);

  int subscription_ = 0;
};

}  // namespace Brevon
