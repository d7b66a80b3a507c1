#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  template <class F>
  void Fields(F& f) {
    Selectable::Fields(f);
  }

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
