/*
 * Turns pointer events on a UI button into the state of its shared InputManager entry and switches
 * the images to match. LateUpdate closes the entry's frame after readers had their Update.
 */
#include "framework/InputScreenButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT_AS(Brevon::InputScreenButton, "InputScreenButton");

namespace Brevon {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  // Skips objects already in the wanted state, as LateUpdate asks every frame.
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

void InputScreenButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!intractable) return;
  pressed_ = true;
  InputManager::GetButton(type).PointerDown();
  Show(pressImage, true);
}

void InputScreenButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  Release();
}

void InputScreenButton::LateUpdate() {
  Show(disabledImage, !intractable);
  Show(normalImage, intractable);
  InputManager::GetButton(type).EndFrame(engine::Time::deltaTime());
}

void InputScreenButton::OnDisable() {
  if (!pressed_) return;
  Release();
  // No frame end follows for the entry: it goes straight back to rest.
  InputManager::GetButton(type) = InputManager::Button();
}

// Without an accepted press the shared entry stays untouched. A press already accepted is still
// released if `intractable` has turned false meanwhile.
void InputScreenButton::Release() {
  Show(pressImage, false);
  if (!pressed_) return;
  pressed_ = false;
  InputManager::GetButton(type).PointerUp();
}

}  // namespace Brevon
