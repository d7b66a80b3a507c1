#pragma once

#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

// Gathers what the scene draws this frame: for every enabled camera, in ascending depth, the
// renderers inside its view, opaque ones front to back and transparent ones (with the
// particle systems) back to front;
// the light; and the queued UI lists in ascending sorting order.
class FrameBuilder {
 public:
  // Refills `frame`, keeping its storage (and this builder's) for the next frames.
  void Build(RenderFrame& frame);
  static void BuildView(const Camera& camera, CameraView& view);
  static SceneLighting Lighting();

 private:
  std::vector<Camera*> cameras_;
};

}  // namespace engine
