/*
 * Follows a pointer drag from begin to end, works out where the element would be, and reports each
 * stage through OnStateChanged without moving anything itself. One DragState is shared by all
 * instances: OnDrag records the element being dragged, CancelDrag raises a flag, and the next
 * OnDrag turns that flag into an ordinary end.
 */
#include "ui/UIDragable.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

REGISTER_COMPONENT_AS(Brevon::UIDragable, "UIDragable");

namespace Brevon {

UIDragable::DragState& UIDragable::state() {
  return engine::App::Get().Module<DragState>();
}

void UIDragable::CancelDrag() {
  if (state().current) state().cancelDrag = true;
}

glm::vec2 UIDragable::LocalPoint(const engine::PointerEventData& eventData) const {
  glm::vec2 local{0.0f};
  if (engine::RectTransform* parent = parentRectTransform()) {
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, eventData.position,
                                                                     local);
  }
  return local;
}

glm::vec2 UIDragable::Constrain(glm::vec2 point) const {
  if (snap.activated) {
    // Snapping rounds to the nearest multiple: with a threshold of 10, 47 becomes 50. Both
    // threshold components must be non-zero, as they divide.
    point = snap.threshold * glm::vec2(std::nearbyint(point.x / snap.threshold.x),
                                       std::nearbyint(point.y / snap.threshold.y));
  }
  // Bounds come after snapping, so they win over the grid: a maximum of 45 turns that 50 into 45.
  if (bound.activated) point = glm::clamp(point, bound.min, bound.max);
  return point;
}

void UIDragable::OnBeginDrag(engine::PointerEventData& eventData) {
  const engine::RectTransform* rect = rectTransform();
  // Keeps the gap between element and pointer, so the element doesn't jump to the pointer. Element
  // at x 100 and pointer at 110 give -10; a pointer at 130 then puts it at 120.
  offset = (rect ? rect->anchoredPosition : glm::vec2(0.0f)) - LocalPoint(eventData);
  OnStateChanged.InvokeGuarded(State::StartDrag);
}

void UIDragable::OnDrag(engine::PointerEventData& eventData) {
  // Tested before IsFreezed, so a frozen element can still be cancelled. OnEndDrag is called
  // directly to reset the shared state and tell listeners.
  if (state().cancelDrag) {
    eventData.pointerDrag = nullptr;
    OnEndDrag(eventData);
    return;
  }
  if (IsFreezed) return;
  // Set here and not in OnBeginDrag, so IsDragging stays false until the first unfrozen drag
  // event.
  state().current = this;
  position_ = Constrain(LocalPoint(eventData) + offset);
  delta_ = eventData.delta;
  OnStateChanged.InvokeGuarded(State::Dragging);
}

void UIDragable::OnEndDrag(engine::PointerEventData&) {
  state().cancelDrag = false;
  state().current = nullptr;
  OnStateChanged.InvokeGuarded(State::EndDrag);
}

}  // namespace Brevon
