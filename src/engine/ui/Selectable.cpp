/*
 * Pointer handlers only record flags here: whether the pointer is inside and whether the left
 * button is down. The state is derived from those flags and from interactability whenever it is
 * asked for. Update compares it with the state last shown and starts a fade when they differ, so a
 * change in a canvas group is picked up without an event.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

REGISTER_COMPONENT_AS(engine::Selectable, "Selectable");

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::Inherited(transform()).interactable;
}

Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  // Needs both flags: a press dragged off the control shows Normal, and shows Pressed again if the
  // pointer returns with the button held.
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::OnEnable() {
  pointerInside_ = pointerDown_ = false;
  ApplyState(true);
}

void Selectable::Update() {
  if (currentState() != shownState_) ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) pointerDown_ = false;
}

glm::vec4 Selectable::StateColor(State state) const {
  switch (state) {
    case State::Highlighted:
      return colors.highlightedColor;
    case State::Pressed:
      return colors.pressedColor;
    case State::Disabled:
      return colors.disabledColor;
    case State::Normal:
      break;
  }
  return colors.normalColor;
}

void Selectable::ApplyState(bool instant) {
  // Stored even when no graphic is found, so Update does not call again until the state changes.
  shownState_ = currentState();
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  if (Graphic* graphic = targetGraphic.get()) {
    graphic->CrossFadeColor(StateColor(shownState_) * colors.colorMultiplier,
                            instant ? 0.0f : colors.fadeDuration);
  }
}

}  // namespace engine
