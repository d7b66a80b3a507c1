#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace Brevon {

// UI image colour and fill.
class ImageEx {
 public:
  // Keeps the colour and sets its alpha.
  static void SetColorAlpha(engine::Image& self, float value);
  // Fill amount = value / max, clamped to 0 ... 1 (a zero max fills completely).
  static void SetFillAmount(engine::Image& self, double value, double max);
  // White without a texture; else the average of all its pixels, alpha included.
  static glm::vec4 GetAverageColor(const std::shared_ptr<engine::Texture>& texture);
};

}  // namespace Brevon
