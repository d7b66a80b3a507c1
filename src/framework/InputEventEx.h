#pragma once

#include <memory>

#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace Brevon {

// A UI pointer event for the primary pointer with its first UI hit.
class InputEventEx {
 public:
  static std::shared_ptr<engine::PointerEventData> GetEventData(
      const engine::EventSystem& eventSystem,
      std::shared_ptr<engine::PointerEventData> cached = nullptr) {
    return GetTouchPointerEventData(eventSystem, std::move(cached));
  }
  // Reuses `cached` after resetting it, or makes a new event: the pointer's position, move
  // and wheel, the primary button, and the first UI hit under it (an empty hit when none).
  static std::shared_ptr<engine::PointerEventData> GetTouchPointerEventData(
      const engine::EventSystem& eventSystem,
      std::shared_ptr<engine::PointerEventData> cached = nullptr);
};

}  // namespace Brevon
