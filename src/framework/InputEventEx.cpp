/*
 * Builds a pointer event from the current input state and a UI raycast, reusing the caller's event
 * object if it has one.
 */
#include "framework/InputEventEx.h"

#include <vector>

#include "engine/input/Input.h"

namespace Brevon {

std::shared_ptr<engine::PointerEventData> InputEventEx::GetTouchPointerEventData(
    const engine::EventSystem& eventSystem, std::shared_ptr<engine::PointerEventData> cached) {
  if (cached) {
    cached->Reset();
  } else {
    cached = std::make_shared<engine::PointerEventData>();
  }
  cached->position = engine::Input::pointerPosition();
  cached->delta = engine::Input::pointerDelta();
  cached->scrollDelta = engine::Input::mouseScrollDelta();
  cached->button = engine::PointerEventData::InputButton::Left;

  // Shared between calls to reuse its storage, so calls must not overlap.
  static std::vector<engine::RaycastResult> results;
  eventSystem.RaycastAll(*cached, results);
  // Clears the earlier hit, so that a miss leaves an empty one.
  cached->pointerCurrentRaycast = engine::RaycastResult();
  for (const auto& result : results) {
    if (result.gameObject) {
      cached->pointerCurrentRaycast = result;
      break;
    }
  }
  results.clear();
  return cached;
}

}  // namespace Brevon
