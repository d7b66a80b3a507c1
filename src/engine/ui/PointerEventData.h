#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class Graphic;

// A graphic found under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  glm::vec2 screenPosition{0.0f};
  // The canvas's sorting order and the graphic's place in drawing order.
  int sortingOrder = 0;
  int depth = 0;
  // The canvas's camera in camera mode, else none.
  Ref<Camera> eventCamera;

  bool isValid() const { return static_cast<bool>(gameObject); }
};

// The primary pointer as the UI event handlers see it.
class PointerEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  // Screen pixels, origin at the lower left.
  glm::vec2 position{0.0f};
  // Movement since the previous event.
  glm::vec2 delta{0.0f};
  glm::vec2 pressPosition{0.0f};
  glm::vec2 scrollDelta{0.0f};
  InputButton button = InputButton::Left;

  // The object under the pointer, the one that took the press (its down or click handler),
  // the raw object pressed, and the one receiving the drag.
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool dragging = false;
  bool eligibleForClick = false;
  // False lets the drag begin with the first movement.
  bool useDragThreshold = true;
  // Consecutive clicks on the same object, each within the double-click time.
  int clickCount = 0;
  // Unscaled time of the last click.
  double clickTime = 0;

  bool used() const { return used_; }
  void Use() { used_ = true; }
  // Clears `used` before the event goes to the next handler.
  void Reset() { used_ = false; }

  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }
  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }

 private:
  bool used_ = false;
};

}  // namespace engine
