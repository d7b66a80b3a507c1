/*
 * Moves its object to the spline's world-space point each frame, so changes to distance or to the
 * spline's transform show at once.
 */
#include "framework/TestSpline.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT_AS(Brevon::Spline::TestSpline, "TestSpline");

namespace Brevon::Spline {

void TestSpline::Update() {
  Spline* target = spline.get();
  if (!target) return;
  const Section::Point point = target->GetPoint(distance);
  transform()->SetPosition(point.position);
  // A zero forward cannot be normalized, so the object then keeps its rotation.
  if (glm::length(point.forward) > 0) {
    transform()->SetRotation(glm::quatLookAtLH(glm::normalize(point.forward), point.upward));
  }
}

}  // namespace Brevon::Spline
