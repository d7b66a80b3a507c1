#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace Brevon {

// Lays the points of a line renderer along a cubic Bezier curve, evenly in the parameter; the
// line keeps its number of points. Setting any end or direction rebuilds the line.
class BezierLine : public engine::Component {
 public:
  // The line placed; the one on this object when not set.
  engine::Ref<engine::LineRenderer> liner;

  template <class F>
  void Fields(F& f) {
    f("liner", liner);
    f("startPoint", startPoint_);
    f("startDirection", startDirection_);
    f("endPoint", endPoint_);
    f("endDirection", endDirection_);
  }

  const glm::vec3& StartPoint() const { return startPoint_; }
  void SetStartPoint(const glm::vec3& value);
  const glm::vec3& StartDirection() const { return startDirection_; }
  void SetStartDirection(const glm::vec3& value);
  const glm::vec3& EndPoint() const { return endPoint_; }
  void SetEndPoint(const glm::vec3& value);
  const glm::vec3& EndDirection() const { return endDirection_; }
  void SetEndDirection(const glm::vec3& value);

  static glm::vec3 CalculateBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1,
                                        const glm::vec3& p2, const glm::vec3& p3);
  static glm::vec3 GetBezierPoint(const glm::vec3& startPoint, const glm::vec3& startDirection,
                                  const glm::vec3& endPoint, const glm::vec3& endDirection,
                                  float t);
  // Point i of n + 1 at t = i / n; a line of one point gets the start point (t = 0).
  static void BezierLineRenderer(engine::LineRenderer& line, const glm::vec3& startPoint,
                                 const glm::vec3& startDirection, const glm::vec3& endPoint,
                                 const glm::vec3& endDirection);
  void Remake();

  void Awake() override;

 private:
  glm::vec3 startPoint_{0.0f};
  glm::vec3 startDirection_{0.0f};
  glm::vec3 endPoint_{0.0f};
  glm::vec3 endDirection_{0.0f};
};

}  // namespace Brevon
