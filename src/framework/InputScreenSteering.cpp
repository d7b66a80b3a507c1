/*
 * Turns a finger's circling drag into steering input for the hub and a rotation of the wheel
 * graphic. A press stores the starting point, and a drag measures the angle from the previous
 * point to the new one. That turn goes unclamped into the hub's entry and clamped into the target,
 * which Update follows at a limited speed. LateUpdate closes the hub entry's frame after the
 * events and the movement.
 */
#include "framework/InputScreenSteering.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/InputManager.h"

REGISTER_COMPONENT_AS(Brevon::InputScreenSteering, "InputScreenSteering");

namespace Brevon {

namespace {
// Degrees from `from` to `to`, clockwise positive as seen on the screen.
float ClockwiseAngle(glm::vec2 from, glm::vec2 to) {
  // With y pointing up, going from (0, 1) to (1, 0) gives a cross of 1 and a dot of 0, so the
  // result is +90.
  const float cross = from.y * to.x - from.x * to.y;
  return glm::degrees(std::atan2(cross, glm::dot(from, to)));
}

}  // namespace

void InputScreenSteering::OnPointerDown(engine::PointerEventData& eventData) {
  PointFromCentre(eventData, lastPoint_);
  pressed_ = true;
  auto& wheel = InputManager::Steering();
  wheel.PointerDown();
  wheel.relativeAngle = 0;
  wheel.totalAngle = 0;
}

void InputScreenSteering::OnDrag(engine::PointerEventData& eventData) {
  glm::vec2 point;
  if (!PointFromCentre(eventData, point)) return;
  const float turn = ClockwiseAngle(lastPoint_, point);
  const float limit = std::abs(maxSteeringAngle);
  // The sign flips because a clockwise turn is a negative z rotation. With a limit of 70, a turn
  // of 90 from rest stops at -70 while totalAngle still gains 90. The excess is not stored here,
  // so turning back moves the target at once.
  targetAngle_ = std::clamp(targetAngle_ - turn, -limit, limit);
  lastPoint_ = point;
  auto& wheel = InputManager::Steering();
  wheel.relativeAngle = turn;
  wheel.totalAngle += turn;
}

void InputScreenSteering::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  Release();
}

void InputScreenSteering::OnDisable() {
  // A wheel that is not held leaves the hub entry alone.
  if (!pressed_) return;
  Release();
  // No frame end follows for the entry: it goes straight back to rest.
  InputManager::Steering() = InputManager::SteeringWheel();
}

void InputScreenSteering::Release() {
  pressed_ = false;
  // Only the target drops to 0; the shown angle returns over the following updates.
  targetAngle_ = 0;
  auto& wheel = InputManager::Steering();
  wheel.PointerUp();
  wheel.relativeAngle = 0;
  wheel.totalAngle = 0;
}

void InputScreenSteering::Update() {
  // At a speed of 10, reaching a target of -70 from 0 takes seven seconds.
  angle_ =
      engine::Mathf::MoveTowards(angle_, targetAngle_, engine::Time::deltaTime() * steeringSpeed);
  if (!steeringTransform) return;
  glm::vec3 euler = steeringTransform->localEulerAngles();
  euler.z = angle_;
  steeringTransform->SetLocalEulerAngles(euler);
}

void InputScreenSteering::LateUpdate() {
  InputManager::Steering().EndFrame(engine::Time::deltaTime());
}

bool InputScreenSteering::PointFromCentre(const engine::PointerEventData& eventData,
                                          glm::vec2& point) const {
  engine::RectTransform* rect = rectTransform();
  if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                   *rect, eventData.position, point)) {
    return false;
  }
  point -= rect->rect().center();
  return true;
}

}  // namespace Brevon
