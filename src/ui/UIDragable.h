#pragma once

#include <glm/glm.hpp>

#include "engine/core/AppModule.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Base.h"

namespace Brevon {

// Turns pointer drags on a UI element into positions in its parent's space, snapped to a grid
// and bounded when asked; listeners of OnStateChanged decide what to move.
class UIDragable : public Base,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
 public:
  enum class State { StartDrag = 0, Dragging = 1, EndDrag = 2 };

  struct Snap {
    bool activated = false;
    glm::vec2 threshold{1.0f, 1.0f};
    template <class F>
    void Fields(F& f) {
      f("activated", activated);
      f("threshold", threshold);
    }
  };
  struct Bound {
    bool activated = false;
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    template <class F>
    void Fields(F& f) {
      f("activated", activated);
      f("min", min);
      f("max", max);
    }
  };

  Snap snap;
  Bound bound;
  engine::Event<State> OnStateChanged;
  glm::vec2 offset{0.0f};
  bool IsFreezed = false;

  template <class F>
  void Fields(F& f) {
    f("snap", snap);
    f("bound", bound);
    f("offset", offset);
  }

  glm::vec2 Position() const { return position_; }
  glm::vec2 Delta() const { return delta_; }
  bool IsDragging() const { return current() == this; }
  static UIDragable* current() { return state().current.get(); }
  // Ends the drag in progress at its next drag event; nothing without one.
  static void CancelDrag();

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  glm::vec2 LocalPoint(const engine::PointerEventData& eventData) const;
  glm::vec2 Constrain(glm::vec2 point) const;

  glm::vec2 position_{0.0f};
  glm::vec2 delta_{0.0f};

  struct DragState : engine::AppModule {
    engine::Ref<UIDragable> current;
    bool cancelDrag = false;
  };
  static DragState& state();
};

}  // namespace Brevon
