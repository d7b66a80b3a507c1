/*
 * Checks cubic Bezier points and the component that draws such a curve into a LineRenderer. The
 * curve has two forms, four control points or two ends with a direction each, and both must give
 * the same point. The component takes the line on its own object and rewrites its positions as
 * soon as an end point is set, without a frame step.
 */
#include "framework/BezierLine.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "framework/Bezier.h"

using Brevon::Bezier;
using Brevon::BezierLine;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(BezierTest, EndPointsTangentsAndMidpoint) {
  const glm::vec3 p0(0, 0, 0), p1(0, 1, 0), p2(1, 1, 0), p3(1, 0, 0);
  // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 = 0.5 and y is 3/8 + 3/8 =
  // 0.75.
  ExpectNear(Bezier::GetPoint(0.5f, p0, p1, p2, p3), {0.5f, 0.75f, 0});
  ExpectNear(Bezier::GetPoint(0, p0, p1, p2, p3), p0);
  ExpectNear(Bezier::GetPoint(1, p0, p1, p2, p3), p3);
  // The tangent at each end runs along its direction: 3 (p1 - p0) and 3 (p3 - p2).
  const float h = 1e-3f;
  // A difference quotient is off by about 3h = 0.003 on each axis here, hence the wider tolerance.
  ExpectNear((Bezier::GetPoint(h, p0, p1, p2, p3) - p0) / h, 3.0f * (p1 - p0), 0.01f);
  ExpectNear((p3 - Bezier::GetPoint(1 - h, p0, p1, p2, p3)) / h, 3.0f * (p3 - p2), 0.01f);
  // The direction form names the same curve.
  ExpectNear(Bezier::GetPoint(p0, p1 - p0, p3, p2 - p3, 0.3f),
             Bezier::GetPoint(0.3f, p0, p1, p2, p3));
  ExpectNear(BezierLine::GetBezierPoint(p0, p1 - p0, p3, p2 - p3, 0.3f),
             BezierLine::CalculateBezierPoint(0.3f, p0, p1, p2, p3));
}

class BezierLineTest : public EngineTest {
 protected:
  engine::LineRenderer* Line(int points) {
    auto* object = engine::GameObject::Create("Line");
    // The line has to be on the object before BezierLine is added, because the component looks for
    // it then. Each call points bezier at the newest component.
    auto* line = object->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(points);
    bezier = object->AddComponent<BezierLine>();
    return line;
  }
  BezierLine* bezier = nullptr;
};

TEST_F(BezierLineTest, TakesTheLineOnItsObjectAndKeepsItsPointCount) {
  engine::LineRenderer* line = Line(2);
  bezier->SetStartPoint({1, 2, 3});
  bezier->SetEndPoint({4, 5, 6});
  ASSERT_EQ(line->positionCount(), 2);
  ExpectNear(line->GetPosition(0), {1, 2, 3});
  ExpectNear(line->GetPosition(1), {4, 5, 6});
}

TEST_F(BezierLineTest, ZeroDirectionsGiveAStraightLineSampledEvenlyInTheParameter) {
  engine::LineRenderer* line = Line(5);
  bezier->SetEndPoint({8, 0, 0});
  ASSERT_EQ(line->positionCount(), 5);
  // 3t^2 - 2t^3 of the way at t = i / 4.
  const float expected[] = {0, 1.25f, 4, 6.75f, 8};
  // At i = 1, t is 0.25 and the share is 0.1875 - 0.03125 = 0.15625, which is 1.25 of 8.
  for (int i = 0; i < 5; ++i) ExpectNear(line->GetPosition(i), {expected[i], 0, 0});
}

TEST_F(BezierLineTest, AOnePointLineGetsTheStartPoint) {
  engine::LineRenderer* line = Line(1);
  // With one point there is no interval to divide by, so the parameter must stay at 0. With no
  // points nothing is written.
  bezier->SetStartPoint({1, 1, 1});
  bezier->SetEndPoint({9, 9, 9});
  ExpectNear(line->GetPosition(0), {1, 1, 1});
  engine::LineRenderer* empty = Line(0);
  BezierLine::BezierLineRenderer(*empty, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0});
  EXPECT_EQ(empty->positionCount(), 0);
}

TEST_F(BezierLineTest, WithoutALineItWarnsOnceAndSettingValuesDoesNothing) {
  auto* lonely = engine::GameObject::Create("Lonely")->AddComponent<BezierLine>();
  EXPECT_TRUE(Logged("[BezierLine] no LineRenderer on Lonely"));
  lonely->SetEndPoint({1, 0, 0});
  // The setter still stores the value, though there is no line to draw it on.
  EXPECT_EQ(lonely->EndPoint(), glm::vec3(1, 0, 0));
}

}  // namespace
