/*
 * Turns a finger's position into axis values from -1 to 1 in the shared joystick entry and moves
 * the stick and base graphics along. Presses and drags measure from centre_, which is the stick's
 * resting place or, with SnapsToFinger, the point of the press. Release restores the graphics at
 * once, while LateUpdate clears the values a frame later.
 */
#include "framework/InputScreenJoystick.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT_AS(Brevon::InputScreenJoystick, "InputScreenJoystick");

namespace Brevon {

namespace {
glm::vec2 ScreenPosition(engine::RectTransform& rect) {
  rect.ForceUpdateRectTransforms();
  return glm::vec2(rect.position());
}

// Lays out at once so that the anchored position holds the new place.
void PlaceAt(engine::RectTransform& rect, glm::vec2 screenPoint) {
  rect.SetPosition({screenPoint, rect.position().z});
  rect.ForceUpdateRectTransforms();
}
}  // namespace

// The resting places have to be recorded before any press moves the graphics, since Release
// returns to them.
void InputScreenJoystick::Start() {
  if (JoystickBase) initialBase_ = JoystickBase->anchoredPosition3D();
  if (Stick) initialStick_ = Stick->anchoredPosition3D();
  ResetCentre();
  if (HideOnRelease) SetShown(false);
}

void InputScreenJoystick::OnPointerDown(engine::PointerEventData& eventData) {
  if (SnapsToFinger) {
    if (JoystickBase) PlaceAt(*JoystickBase, eventData.position);
    if (Stick) PlaceAt(*Stick, eventData.position);
    // Finger and centre coincide, so a snapping press gives no deflection until the first drag.
    centre_ = eventData.position;
  } else {
    OnDrag(eventData);
  }
  pressed_ = true;
  joystick().PointerDown();
  if (HideOnRelease) SetShown(true);
}

void InputScreenJoystick::OnDrag(engine::PointerEventData& eventData) {
  MoveStick(eventData.position);
}

void InputScreenJoystick::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  Release();
}

void InputScreenJoystick::OnDisable() {
  if (!pressed_) return;
  Release();
  // No frame end follows for the entry: it goes straight back to rest.
  joystick() = InputManager::Joystick();
}

// ResetCentre measures the stick on screen, so it must follow the stick's return. The axis values
// stay as they are here.
void InputScreenJoystick::Release() {
  pressed_ = false;
  if (JoystickBase) JoystickBase->SetAnchoredPosition3D(initialBase_);
  if (Stick) Stick->SetAnchoredPosition3D(initialStick_);
  ResetCentre();
  joystick().PointerUp();
  if (HideOnRelease) SetShown(false);
}

void InputScreenJoystick::LateUpdate() {
  auto& entry = joystick();
  // In the frame of the release isPointerUp is still set, so readers see the last values once
  // more; EndFrame then clears it and the next LateUpdate zeroes them, unless `persistent` keeps
  // them.
  if (!persistent && !entry.isPointerDown && !entry.isPointerHold && !entry.isPointerUp) {
    entry.horizontalValue = 0;
    entry.verticalValue = 0;
  }
  entry.EndFrame(engine::Time::deltaTime());
}

float InputScreenJoystick::PixelsPerUnit() const {
  const auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  return canvas ? canvas->scaleFactor : 1.0f;
}

bool InputScreenJoystick::AllowsAxis(MoveAxis axis) const {
  return (static_cast<int>(JoystickMoveAxis) & static_cast<int>(axis)) != 0;
}

bool InputScreenJoystick::WithinRange(glm::vec2 offset, float range) const {
  if (shape == Shape::Square) return std::abs(offset.x) <= range && std::abs(offset.y) <= range;
  return glm::length(offset) <= range;
}

// Called only for offsets out of range, so the length is never zero. For (30, 40) and a range of
// 25, the square gives (25, 25) and the circle (15, 20).
glm::vec2 InputScreenJoystick::Clamped(glm::vec2 offset, float range) const {
  if (shape == Shape::Square) return glm::clamp(offset, glm::vec2(-range), glm::vec2(range));
  return glm::normalize(offset) * range;
}

void InputScreenJoystick::MoveStick(glm::vec2 finger) {
  // Canvas units become screen pixels: 50 units at a scale of 2 are 100 pixels. The lower bound
  // keeps the division below from dividing by zero.
  const float range = std::max(MovementRange * PixelsPerUnit(), 1e-4f);
  glm::vec2 stick = finger;
  // A locked axis takes the centre's coordinate, so its offset and value are 0.
  if (!AllowsAxis(MoveAxis::Horizontal)) stick.x = centre_.x;
  if (!AllowsAxis(MoveAxis::Vertical)) stick.y = centre_.y;
  const glm::vec2 offset = stick - centre_;
  if (!WithinRange(offset, range)) {
    if (MoveBase && SnapsToFinger) {
      const float length = glm::length(offset);
      // Drags the centre after the finger by the excess only. An offset of (30, 40) with a range
      // of 25 pulls it by (15, 20), which leaves the finger exactly 25 away.
      const glm::vec2 pull = offset / length * (length - range);
      centre_ += pull;
      if (JoystickBase) PlaceAt(*JoystickBase, ScreenPosition(*JoystickBase) + pull);
    } else {
      stick = centre_ + Clamped(offset, range);
    }
  }
  // Placed after the base, so that a base that carries the stick along cannot shift it off its
  // point.
  if (Stick) PlaceAt(*Stick, stick);
  const glm::vec2 values = glm::clamp((stick - centre_) / range, glm::vec2(-1.0f), glm::vec2(1.0f));
  joystick().horizontalValue = values.x;
  joystick().verticalValue = values.y;
}

void InputScreenJoystick::SetShown(bool shown) {
  if (JoystickBase) JoystickBase->gameObject()->SetActive(shown);
  if (Stick) Stick->gameObject()->SetActive(shown);
}

void InputScreenJoystick::ResetCentre() {
  centre_ = Stick ? ScreenPosition(*Stick) : glm::vec2(0.0f);
}

}  // namespace Brevon
