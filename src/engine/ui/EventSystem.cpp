/*
 * Turns the primary pointer's input into handler calls on UI objects. BeforeUpdate raycasts at the
 * pointer position, takes the first result as the object under it and runs hover, press, drag,
 * release and scroll, in an order that changes only for a re-touch. The steps share pointer_:
 * ProcessPress fills in its press and drag receivers, ProcessDrag may take the press away, and
 * ProcessRelease clears them. Selection is kept apart in selected_ and is also dropped by a press
 * elsewhere.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleOrder.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

// After the canvas updater (500), which lays the UI out for this frame first.
ENGINE_MODULE(EventSystem, ModuleOrder::kUiEvents);

namespace {
// The density at which pixelDragThreshold holds as it is.
constexpr float kBaseDpi = 160.0f;
}  // namespace

EventSystem* EventSystem::current() {
  return App::Exists() ? App::Get().GetModule<EventSystem>() : nullptr;
}

CanvasUpdater* EventSystem::updater() const {
  // Modules live as long as their App, so the sibling is looked up once.
  if (!updater_) updater_ = App::Get().GetModule<CanvasUpdater>();
  return updater_;
}

float EventSystem::dragThreshold() const {
  // Densities below the base do not shrink the threshold: a setting of 10 gives 20 pixels at 320
  // dpi and stays 10 at 96 dpi.
  return static_cast<float>(pixelDragThreshold) * std::max(1.0f, Input::screenDpi() / kBaseDpi);
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) const {
  if (CanvasUpdater* canvases = updater()) canvases->Raycast(eventData.position, results);
}

void EventSystem::BeforeUpdate() {
  PointerEventData& p = pointer_;
  const glm::vec2 position = Input::pointerPosition();
  p.delta = position - p.position;
  p.position = position;
  p.scrollDelta = Input::mouseScrollDelta();
  p.button = PointerEventData::InputButton::Left;
  results_.clear();
  RaycastAll(p, results_);
  p.pointerCurrentRaycast = results_.empty() ? RaycastResult() : results_.front();
  GameObject* over = p.pointerCurrentRaycast.gameObject.get();

  ProcessHover(over);
  // A re-touch releases the old press before the new one begins.
  const bool retouch = Input::pointerUp() && Input::pointerHeld();
  if (retouch) ProcessRelease(over);
  if (Input::pointerDown()) ProcessPress(over);
  // Comes before an ordinary release, and ProcessDrag accepts the frame of the release, so the
  // last movement reaches OnDrag before OnEndDrag is sent.
  ProcessDrag();
  if (Input::pointerUp() && !retouch) ProcessRelease(over);
  ProcessScroll(over);
}

void EventSystem::ProcessHover(GameObject* over) {
  GameObject* previous = pointer_.pointerEnter.get();
  if (previous == over) return;
  // Objects above both the old and the new target stay entered.
  const Transform* common = nullptr;
  // Climbs from the new target to the first node the old one lies under. Moving from Panel/A to
  // Panel/B finds Panel: A exits, B enters and Panel gets neither event. If nothing is shared,
  // common stays null and both walks below run up to the root.
  for (const Transform* node = over ? over->transform() : nullptr; node && previous;
       node = node->parent()) {
    if (previous->transform()->IsChildOf(node)) {
      common = node;
      break;
    }
  }
  for (Transform* node = previous ? previous->transform() : nullptr; node && node != common;
       node = node->parent()) {
    pointer_.Reset();
    ExecuteEvents::Execute<IPointerExitHandler>(
        node->gameObject(), [&](IPointerExitHandler& handler) { handler.OnPointerExit(pointer_); });
  }
  // Switched between the two walks, so exit handlers still see the object being left and enter
  // handlers see the new one.
  pointer_.pointerEnter = over;
  for (Transform* node = over ? over->transform() : nullptr; node && node != common;
       node = node->parent()) {
    pointer_.Reset();
    ExecuteEvents::Execute<IPointerEnterHandler>(
        node->gameObject(),
        [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(pointer_); });
  }
}

void EventSystem::ProcessPress(GameObject* over) {
  PointerEventData& p = pointer_;
  p.Reset();
  p.eligibleForClick = true;
  // A new touch can land far from the last position. Zeroing that jump keeps ProcessDrag, later in
  // this frame, from sending it as movement.
  p.delta = glm::vec2(0.0f);
  p.dragging = false;
  // Set before any handler runs, so OnPointerDown or OnInitializePotentialDrag can clear it to let
  // the drag begin without movement.
  p.useDragThreshold = true;
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;

  // A press that does not lead to the selected object, empty space included, clears the selection
  // before the down event, whose handler can then select something new.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) {
    SetSelectedGameObject(nullptr);
  }
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      over, [&](IPointerDownHandler& handler) { handler.OnPointerDown(p); });
  // An object with only a click handler must still take the press, because ProcessRelease compares
  // pointerPress with the click handler it finds.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

  const double now = Time::unscaledTime();
  // Counted from press to press: presses on one object at 0.0, 0.2 and 0.4 seconds give 1, 2 and
  // 3, since each restarts the clock.
  const bool again =
      pressed && pressed == p.lastPress.get() && now - p.clickTime < kDoubleClickTime;
  p.clickCount = again ? p.clickCount + 1 : 1;
  p.clickTime = now;
  p.pointerPress = pressed;
  p.rawPointerPress = over;
  p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  p.Reset();
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      p.pointerDrag.get(),
      [&](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(p); });
}

bool EventSystem::ShouldStartDrag() const {
  // Measures the straight distance from the press, so small movements to and fro do not add up to
  // a drag.
  return !pointer_.useDragThreshold ||
         glm::length(pointer_.position - pointer_.pressPosition) >= dragThreshold();
}

void EventSystem::ProcessDrag() {
  PointerEventData& p = pointer_;
  GameObject* drag = p.pointerDrag.get();
  if (!drag || !(Input::pointerHeld() || Input::pointerUp())) return;
  if (!p.dragging && ShouldStartDrag()) {
    p.Reset();
    ExecuteEvents::Execute<IBeginDragHandler>(
        drag, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(p); });
    p.dragging = true;
    // A drag is never a click, even on an object that handles both.
    p.eligibleForClick = false;
  }
  if (!p.dragging) return;
  // The drag takes the press over: the pressed object is released and will not click.
  if (GameObject* pressed = p.pointerPress.get(); pressed && pressed != drag) {
    p.Reset();
    ExecuteEvents::Execute<IPointerUpHandler>(
        pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(p); });
    p.eligibleForClick = false;
    // Cleared so that ProcessRelease sends this object neither a second OnPointerUp nor a click.
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  // The handlers above receive p by reference and may have changed pointerDrag, so it is read
  // again instead of using the earlier pointer.
  if (p.delta != glm::vec2(0.0f) && p.pointerDrag) {
    p.Reset();
    ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.get(),
                                         [&](IDragHandler& handler) { handler.OnDrag(p); });
  }
}

void EventSystem::ProcessRelease(GameObject* over) {
  PointerEventData& p = pointer_;
  GameObject* pressed = p.pointerPress.get();
  p.Reset();
  ExecuteEvents::Execute<IPointerUpHandler>(
      pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(p); });
  GameObject* clicked = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // If a child's down handler took the press, a click handler on its parent differs from pressed
  // and gets no click.
  if (pressed && pressed == clicked && p.eligibleForClick) {
    p.Reset();
    ExecuteEvents::Execute<IPointerClickHandler>(
        clicked, [&](IPointerClickHandler& handler) { handler.OnPointerClick(p); });
  }
  // Every press on a draggable object sets pointerDrag, so dragging tells whether OnBeginDrag was
  // sent and an end is due.
  if (p.dragging && p.pointerDrag) {
    p.Reset();
    ExecuteEvents::Execute<IEndDragHandler>(
        p.pointerDrag.get(), [&](IEndDragHandler& handler) { handler.OnEndDrag(p); });
  }
  p.eligibleForClick = false;
  if (p.pointerPress) p.lastPress = p.pointerPress;
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  p.pointerDrag = nullptr;
  p.dragging = false;
}

void EventSystem::ProcessScroll(GameObject* over) {
  if (pointer_.scrollDelta == glm::vec2(0.0f)) return;
  pointer_.Reset();
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
      over, [&](IScrollHandler& handler) { handler.OnScroll(pointer_); });
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  // A nested change would send its events in the middle of this pair, and the outer call would go
  // on to select an object that is no longer selected_.
  if (selecting_) {
    Log::Warning("EventSystem: selection changed while a selection was being delivered; ignored");
    return;
  }
  GameObject* previous = selected_.get();
  if (previous == selected) return;
  selecting_ = true;
  // Stored before either event, so OnDeselect handlers already see the new selection.
  selected_ = selected;
  ExecuteEvents::Execute<IDeselectHandler>(previous,
                                           [](IDeselectHandler& handler) { handler.OnDeselect(); });
  ExecuteEvents::Execute<ISelectHandler>(selected,
                                         [](ISelectHandler& handler) { handler.OnSelect(); });
  selecting_ = false;
}

}  // namespace engine
