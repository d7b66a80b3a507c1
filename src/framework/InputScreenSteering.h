#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Base.h"

namespace Brevon {

// A steering wheel that the finger turns around the control's centre; drives the hub's
// Steering entry. Clockwise turns count positive and show as a negative z rotation.
class InputScreenSteering : public Base,
                            public engine::IPointerDownHandler,
                            public engine::IDragHandler,
                            public engine::IPointerUpHandler {
 public:
  // The wheel graphic.
  engine::Ref<engine::Transform> steeringTransform;
  // Degrees per second the shown wheel turns towards the target angle.
  float steeringSpeed = 10;
  float maxSteeringAngle = 70;

  template <class F>
  void Fields(F& f) {
    f("steeringTransform", steeringTransform);
    f("steeringSpeed", steeringSpeed);
    f("maxSteeringAngle", maxSteeringAngle);
  }

  // The wheel's z rotation it turns towards, and the one it shows, in degrees.
  float targetAngle() const { return targetAngle_; }
  float angle() const { return angle_; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void Update() override;
  void LateUpdate() override;
  // A wheel switched off while held puts its hub entry back to rest.
  void OnDisable() override;

 private:
  void Release();
  // The pointer relative to the control's centre; false when it cannot be placed.
  bool PointFromCentre(const engine::PointerEventData& eventData, glm::vec2& point) const;

  glm::vec2 lastPoint_{0.0f};
  float targetAngle_ = 0;
  float angle_ = 0;
  bool pressed_ = false;
};

}  // namespace Brevon
