#pragma once

#include <glm/glm.hpp>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Base.h"
#include "framework/InputManager.h"

namespace Brevon {

// An on-screen joystick: a base image with a stick the finger drags within a range around a
// working centre; drives the hub joystick of its hand.
class InputScreenJoystick : public Base,
                            public engine::IPointerDownHandler,
                            public engine::IDragHandler,
                            public engine::IPointerUpHandler {
 public:
  enum class Shape { Circle = 0, Square = 1 };
  // Axes the stick may move along (flags).
  enum class MoveAxis { Horizontal = 1, Vertical = 2, Both = 3 };

  InputManager::Hand hand = InputManager::Hand::Left;
  // How far the stick moves from the centre, in canvas units.
  float MovementRange = 50;
  Shape shape = Shape::Circle;
  // Shows base and stick only while pressed.
  bool HideOnRelease = false;
  // A stick dragged past its range pulls the base after it (with SnapsToFinger).
  bool MoveBase = true;
  // A press moves base and stick under the finger.
  bool SnapsToFinger = true;
  // Keeps the last values after the release.
  bool persistent = false;
  MoveAxis JoystickMoveAxis = MoveAxis::Both;
  engine::Ref<engine::RectTransform> JoystickBase;
  engine::Ref<engine::RectTransform> Stick;

  template <class F>
  void Fields(F& f) {
    f("hand", hand);
    f("MovementRange", MovementRange);
    f("shape", shape);
    f("HideOnRelease", HideOnRelease);
    f("MoveBase", MoveBase);
    f("SnapsToFinger", SnapsToFinger);
    f("persistent", persistent);
    f("JoystickMoveAxis", JoystickMoveAxis);
    f("JoystickBase", JoystickBase);
    f("Stick", Stick);
  }

  void Start() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void LateUpdate() override;
  // A joystick switched off while held puts its hub entry back to rest.
  void OnDisable() override;

 private:
  void Release();
  InputManager::Joystick& joystick() const { return InputManager::GetJoystick(hand); }
  // Screen pixels per canvas unit.
  float PixelsPerUnit() const;
  bool AllowsAxis(MoveAxis axis) const;
  bool WithinRange(glm::vec2 offset, float range) const;
  glm::vec2 Clamped(glm::vec2 offset, float range) const;
  void MoveStick(glm::vec2 finger);
  void SetShown(bool shown);
  void ResetCentre();

  glm::vec3 initialBase_{0.0f};
  glm::vec3 initialStick_{0.0f};
  // The stick's resting place, in screen pixels.
  glm::vec2 centre_{0.0f};
  bool pressed_ = false;
};

}  // namespace Brevon
