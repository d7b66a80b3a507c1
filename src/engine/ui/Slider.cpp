/*
 * Keeps a value within its range and shows it by moving the anchors of the fill and handle
 * rectangles. A press or drag becomes a fraction along the track, then a value handed to SetValue,
 * which clamps, redraws and raises the event. Enabling reapplies the stored value without the
 * event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/ui/RectTransformUtility.h"

REGISTER_COMPONENT_AS(engine::Slider, "Slider");

namespace engine {

float Slider::ClampValue(float value) const {
  // The bounds are sorted first because std::clamp is undefined when the low bound exceeds the
  // high one, and minValue may be the larger.
  value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float previous = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping and rounding: with whole numbers, setting 3.2 over a stored 3 raises
  // nothing.
  if (value_ != previous) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = ClampValue(value);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero below. An inverted range works: from 10 to 0, the value 7.5
  // gives -2.5 / -10 = 0.25.
  if (minValue == maxValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  SetValueWithoutNotify(value_);
}

void Slider::UpdateVisuals() {
  const int along = axis();
  const float fraction = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin = glm::vec2(0.0f);
    fill->anchorMax = glm::vec2(1.0f);
    if (reversed()) {
      // A reversed fill grows from the far end: a fraction of 0.25 spans the anchors 0.75 to 1.
      fill->anchorMin[along] = 1.0f - fraction;
    } else {
      fill->anchorMax[along] = fraction;
    }
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin = glm::vec2(0.0f);
    handle->anchorMax = glm::vec2(1.0f);
    handle->anchorMin[along] = handle->anchorMax[along] = reversed() ? 1.0f - fraction : fraction;
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // Anchors are fractions of the parent, so the pointer is measured in the parent of the handle,
  // or else of the fill. Without such a parent the drag does nothing.
  RectTransform* track = handleRect ? dynamic_cast<RectTransform*>(handleRect->parent())
                         : fillRect ? dynamic_cast<RectTransform*>(fillRect->parent())
                                    : nullptr;
  if (!track) return;
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                local)) {
    return;
  }
  const Rect area = track->rect();
  const int along = axis();
  if (area.size()[along] <= 0) return;
  // With a track starting at -50 and 100 long, a local 25 gives 0.75, or 0.25 when reversed.
  const float fraction =
      std::clamp((local[along] - area.min()[along]) / area.size()[along], 0.0f, 1.0f);
  SetNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) {
    UpdateDrag(eventData);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) {
    UpdateDrag(eventData);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  // A slider follows the pointer from the first pixel.
  eventData.useDragThreshold = false;
}

}  // namespace engine
