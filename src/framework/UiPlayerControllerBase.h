#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"
#include "framework/Base.h"

namespace Brevon {

// Base of pointer-driven UI controls: follows the primary pointer while it holds this object
// down, in the object's local coordinates.
class UiPlayerControllerBase : public Base {
 public:
  enum class State { Up = 0, Down = 1, Hold = 2 };

  engine::Event<State> onStateChanged;
  State state = State::Up;
  // The pointer as of the last frame, and its move in that frame while held.
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};

  void Update() override;

 private:
  bool HeldOverThis(const engine::PointerEventData& pointer) const;
  glm::vec2 LocalPoint(const engine::PointerEventData& pointer) const;
  void ChangeState(State next);

  std::shared_ptr<engine::PointerEventData> pointer_;
};

}  // namespace Brevon
