#pragma once

#include <filesystem>

#include "engine/render/RenderFrame.h"

namespace engine {

// What draws frames on a screen (the OpenGL renderer in the window).
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual void Draw(const RenderFrame& frame) = 0;
  // Writes the frame drawn last, before it is shown, to a PNG file; false when it cannot.
  virtual bool Screenshot(const std::filesystem::path& file) = 0;
};

}  // namespace engine
