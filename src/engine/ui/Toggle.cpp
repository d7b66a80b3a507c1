/*
 * Holds an on/off state that left clicks flip while the control is active and interactable, and
 * shows it through the alpha of a mark, which is set again on enabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"

REGISTER_COMPONENT_AS(engine::Toggle, "Toggle");

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // The mark is updated before the listeners run, so they see the new state.
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic.get()) mark->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f);
}

}  // namespace engine
