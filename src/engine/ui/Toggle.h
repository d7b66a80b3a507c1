#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch flipped by clicks; `graphic` (the check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  // Raised with the new state whenever it changes.
  Event<bool> onValueChanged;

  template <class F>
  void Fields(F& f) {
    Selectable::Fields(f);
    f("isOn", isOn_);
    f("graphic", graphic);
  }

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnEnable() override;
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void ShowGraphic();

  bool isOn_ = true;
};

}  // namespace engine
