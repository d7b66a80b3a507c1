#pragma once

#include <vector>

#include "engine/core/AppModule.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class CanvasUpdater;
class GameObject;

// Routes the primary pointer to the UI before Update: finds the topmost graphic under it
// (respecting canvas groups, masks and sorting order), then sends enter and exit, down, up
// and click, and begin drag, drag and end drag once the pointer has moved past the drag
// threshold. A drag never ends in a click, and takes the press away from a pressed object
// that does not handle the drag itself. Handlers are found on the object hit or its nearest
// ancestor that has one.
class EventSystem : public AppModule {
 public:
  // The App's event system.
  static EventSystem* current();

  // Pixels the pointer must move before a drag begins, on a 160 dpi screen; denser screens
  // scale it.
  int pixelDragThreshold = 10;
  float dragThreshold() const;
  // Presses on the same object within this many seconds count as one more click.
  static constexpr double kDoubleClickTime = 0.3;

  void BeforeUpdate() override;

  // The primary pointer as of this frame.
  const PointerEventData& pointer() const { return pointer_; }
  // Every graphic under `eventData.position`, topmost first, appended to `results`.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // Whether the pointer is over a UI graphic that the pointer can hit.
  bool IsPointerOverGameObject() const { return pointer_.pointerCurrentRaycast.isValid(); }

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the current object and selects `selected` (null: none).
  void SetSelectedGameObject(GameObject* selected);

 private:
  CanvasUpdater* updater() const;
  void ProcessHover(GameObject* over);
  void ProcessPress(GameObject* over);
  void ProcessDrag();
  void ProcessRelease(GameObject* over);
  void ProcessScroll(GameObject* over);
  bool ShouldStartDrag() const;

  PointerEventData pointer_;
  std::vector<RaycastResult> results_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
  mutable CanvasUpdater* updater_ = nullptr;
};

}  // namespace engine
