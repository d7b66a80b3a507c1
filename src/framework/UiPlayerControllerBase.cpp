/*
 * Polls the pointer once per Update and turns it into Up, Down and Hold states with a local
 * position and per-frame move. A press goes through Down for one frame before Hold, and losing the
 * pointer returns to Up from either. Listeners hear of state changes only, not of moves during
 * Hold.
 */
#include "framework/UiPlayerControllerBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/InputEventEx.h"

REGISTER_COMPONENT_AS(Brevon::UiPlayerControllerBase, "UiPlayerControllerBase");

namespace Brevon {

void UiPlayerControllerBase::Update() {
  const engine::EventSystem* eventSystem = engine::EventSystem::current();
  if (!eventSystem) return;
  pointer_ = InputEventEx::GetEventData(*eventSystem, pointer_);
  if (!HeldOverThis(*pointer_)) {
    if (state != State::Up) ChangeState(State::Up);
    return;
  }
  const glm::vec2 point = LocalPoint(*pointer_);
  switch (state) {
    case State::Up:
      position = point;
      delta = glm::vec2(0.0f);
      ChangeState(State::Down);
      break;
    case State::Down:
      // The move made between the Down frame and this one goes into position but not into delta,
      // which stays zero until the next frame.
      position = point;
      ChangeState(State::Hold);
      break;
    case State::Hold:
      delta = point - position;
      position = point;
      break;
  }
}

// The topmost hit must be this very object; a child under the pointer counts as a release.
bool UiPlayerControllerBase::HeldOverThis(const engine::PointerEventData& pointer) const {
  return engine::Input::pointerHeld() &&
         pointer.pointerCurrentRaycast.gameObject.get() == gameObject();
}

glm::vec2 UiPlayerControllerBase::LocalPoint(const engine::PointerEventData& pointer) const {
  glm::vec2 point = pointer.position;
  if (engine::RectTransform* rect = rectTransform()) {
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, pointer.position,
                                                                     point);
  }
  return point;
}

void UiPlayerControllerBase::ChangeState(State next) {
  state = next;
  onStateChanged.Invoke(next);
}

}  // namespace Brevon
