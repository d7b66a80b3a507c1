/*
 * Scales the element's width by value / maxValue, measured against a full width that is kept from
 * the first successful reading, because later readings would return the already shortened bar.
 */
#include "ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"

REGISTER_COMPONENT_AS(Brevon::UIProgressBar, "UIProgressBar");

namespace Brevon {

namespace {
bool NearlyZero(float value) {
  return std::abs(value) < 1e-6f;
}
}  // namespace

void UIProgressBar::Set(float value, float maxValue) {
  engine::RectTransform* rect = rectTransform();
  if (!rect) return;
  if (initwidth <= 0) initwidth = rect->rect().width;
  if (NearlyZero(maxValue) || NearlyZero(initwidth)) return;
  // A full width of 200 with 30 out of 120 gives 50; values outside the range stop at 0 or 200.
  const float width = std::clamp(initwidth * value / maxValue, 0.0f, initwidth);
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

}  // namespace Brevon
