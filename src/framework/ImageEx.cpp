/*
 * Stateless helpers that set the alpha and fill of a UI image and average a texture's pixels.
 */
#include "framework/ImageEx.h"

#include <algorithm>
#include <cmath>

namespace Brevon {

void ImageEx::SetColorAlpha(engine::Image& self, float value) {
  self.color.a = value;
}

void ImageEx::SetFillAmount(engine::Image& self, double value, double max) {
  const double quotient = value / max;
  // NaN passes through std::clamp, so 0 / 0 is caught and gives 0; a positive value over 0 is
  // infinite and gives 1.
  self.fillAmount = static_cast<float>(std::isnan(quotient) ? 0.0 : std::clamp(quotient, 0.0, 1.0));
}

glm::vec4 ImageEx::GetAverageColor(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture || texture->pixels().empty()) return glm::vec4(1.0f);
  glm::dvec4 sum(0.0);
  const auto& pixels = texture->pixels();
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    sum += glm::dvec4(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]);
  }
  // Dividing by 255 brings the byte channels to 0 to 1.
  return glm::vec4(sum / (255.0 * static_cast<double>(pixels.size() / 4)));
}

}  // namespace Brevon
