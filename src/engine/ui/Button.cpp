/*
 * Raises onClick for a left click, provided the button is active, enabled and interactable at that
 * moment.
 */
#include "engine/ui/Button.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"

REGISTER_COMPONENT_AS(engine::Button, "Button");

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
