/*
 * Places the points of a line renderer along a cubic Bezier curve. Every setter stores its value
 * and calls Remake, which hands all four stored vectors to BezierLineRenderer; Bezier::GetPoint
 * computes each point. The renderer is the one in liner, or else the one Awake finds on the same
 * object.
 */
#include "framework/BezierLine.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Bezier.h"

REGISTER_COMPONENT_AS(Brevon::BezierLine, "BezierLine");

namespace Brevon {

void BezierLine::Awake() {
  if (!liner) liner = GetComponent<engine::LineRenderer>();
  if (!liner) engine::Log::Warning("[BezierLine] no LineRenderer on " + gameObject()->name());
}

void BezierLine::SetStartPoint(const glm::vec3& value) {
  startPoint_ = value;
  Remake();
}

void BezierLine::SetStartDirection(const glm::vec3& value) {
  startDirection_ = value;
  Remake();
}

void BezierLine::SetEndPoint(const glm::vec3& value) {
  endPoint_ = value;
  Remake();
}

void BezierLine::SetEndDirection(const glm::vec3& value) {
  endDirection_ = value;
  Remake();
}

glm::vec3 BezierLine::CalculateBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1,
                                           const glm::vec3& p2, const glm::vec3& p3) {
  return Bezier::GetPoint(t, p0, p1, p2, p3);
}

glm::vec3 BezierLine::GetBezierPoint(const glm::vec3& startPoint, const glm::vec3& startDirection,
                                     const glm::vec3& endPoint, const glm::vec3& endDirection,
                                     float t) {
  return Bezier::GetPoint(startPoint, startDirection, endPoint, endDirection, t);
}

void BezierLine::BezierLineRenderer(engine::LineRenderer& line, const glm::vec3& startPoint,
                                    const glm::vec3& startDirection, const glm::vec3& endPoint,
                                    const glm::vec3& endDirection) {
  // Five points give last = 4 and t = 0, 0.25, 0.5, 0.75 and 1. With no points last is -1 and the
  // loop does nothing; with one, the test on last avoids 0 / 0.
  const int last = line.positionCount() - 1;
  for (int i = 0; i <= last; ++i) {
    const float t = last > 0 ? static_cast<float>(i) / static_cast<float>(last) : 0.0f;
    line.SetPosition(i, Bezier::GetPoint(startPoint, startDirection, endPoint, endDirection, t));
  }
}

void BezierLine::Remake() {
  // Without a renderer the values are only stored. Call this again after changing the renderer's
  // point count.
  if (auto* line = liner.get()) {
    BezierLineRenderer(*line, startPoint_, startDirection_, endPoint_, endDirection_);
  }
}

}  // namespace Brevon
