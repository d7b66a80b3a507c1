/*
 * Builds curves from marker objects and checks what distance queries return. Markers are children
 * of the spline, Create turns neighbouring pairs into sections of sampled points, and a query
 * finds its place along them, building the sections first if needed. GetLocalPoint answers in the
 * spline's own space, GetPoint in world space and counted from the start distance. Tests that need
 * exact figures switch isAuto off, so that the sample count comes from parts.
 */
#include "framework/Spline.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "framework/SplinePoint.h"
#include "framework/TestSpline.h"

using Brevon::Spline::Section;
using Brevon::Spline::Spline;
using Brevon::Spline::SplinePoint;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares exactly, since this is a fixed fallback value and not a computed one. The distance is
// not part of the check.
void ExpectZero(const Section::Point& point) {
  EXPECT_EQ(point.position, glm::vec3(0.0f));
  EXPECT_EQ(point.forward, glm::vec3(0.0f));
  EXPECT_EQ(point.upward, glm::vec3(0.0f));
}

class SplineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    spline = engine::GameObject::Create("Spline")->AddComponent<Spline>();
  }

  // A marker under the spline at `position`, facing along `forward` (degrees about y).
  SplinePoint* Marker(const glm::vec3& position, float yaw = 0) {
    // Creation order is child order, and that is the order in which the curve visits the markers.
    auto* object = engine::GameObject::Create("Marker", spline->transform());
    object->transform()->SetLocalPosition(position);
    // A yaw of 0 faces +z and 90 faces +x.
    object->transform()->SetLocalRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    return object->AddComponent<SplinePoint>();
  }

  Spline* spline = nullptr;
};

TEST_F(SplineTest, AStraightSplineIsExactAndClampsQueriesToItsEnds) {
  spline->isAuto = false;
  Marker({0, 0, 0});
  Marker({0, 0, 10});
  Marker({0, 0, 25});
  spline->Create();
  ASSERT_EQ(spline->sections.size(), 2u);
  EXPECT_EQ(spline->sections[0].points.size(), 10u) << "parts 10: ten samples, nine chords";
  EXPECT_NEAR(spline->Length(), 25.0f, 1e-4f);
  struct Case {
    float distance;
    glm::vec3 position;
  };
  // The markers face along the line they stand on, so the curve is straight and distance equals z.
  // 17.5 lies in the second section, 7.5 past its start at 10; -5 and 40 stop at the ends.
  const Case cases[] = {{-5, {0, 0, 0}},        {0, {0, 0, 0}},   {4, {0, 0, 4}},  {10, {0, 0, 10}},
                        {17.5f, {0, 0, 17.5f}}, {25, {0, 0, 25}}, {40, {0, 0, 25}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    const Section::Point point = spline->GetLocalPoint(c.distance);
    EXPECT_EQ(point.distance, c.distance) << "the asked distance, unclamped";
    ExpectNear(point.position, c.position);
    ExpectNear(point.forward, {0, 0, 1});
    ExpectNear(point.upward, {0, 1, 0});
  }
}

TEST_F(SplineTest, GetPointIsInWorldSpaceAfterTheStartDistance) {
  spline->isAuto = false;
  Marker({0, 0, 0});
  Marker({0, 0, 10});
  spline->transform()->SetPosition({5, 0, 0});
  spline->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  // 104 is then 4 along the curve. The local point (0, 0, 4) turns to (4, 0, 0) and moves by 5 to
  // (9, 0, 0).
  spline->SetStartDistance(100);
  const Section::Point point = spline->GetPoint(104);
  EXPECT_EQ(point.distance, 104);
  ExpectNear(point.position, {9, 0, 0});
  ExpectNear(point.forward, {1, 0, 0});
}

TEST_F(SplineTest, AutoModeDerivesCountAndPowerFromTheMarkers) {
  struct Case {
    float distance;
    float endYaw;
    size_t samples;
  };
  // round(10 x 40 / 10.1 x 0.3) = 12; facing opposite ways x 1.75: round(20.79) = 21;
  // round(8.45) = 8.
  const Case cases[] = {{10, 0, 12}, {10, 180, 21}, {1, 0, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.samples);
    for (auto* child : spline->gameObject()->GetComponentsInChildren<SplinePoint>()) {
      // Removal has to take effect at once, or Create would still find the markers of the previous
      // case.
      engine::DestroyImmediate(child->gameObject());
    }
    Marker({0, 0, 0});
    Marker({c.distance, 0, 0}, c.endYaw);
    spline->Create();
    ASSERT_EQ(spline->sections.size(), 1u);
    EXPECT_EQ(spline->sections[0].points.size(), c.samples);
  }
}

TEST_F(SplineTest, WithoutTwoMarkersEveryQueryIsTheAllZeroPoint) {
  ExpectZero(spline->GetLocalPoint(3));
  Marker({1, 2, 3});
  ExpectZero(spline->GetPoint(3));
  EXPECT_EQ(spline->Length(), 0);
  auto* second = Marker({1, 2, 9});
  // An inactive marker does not count, so one usable marker remains. Once it is active again,
  // distance 3 of 6 is halfway between z 3 and z 9.
  second->gameObject()->SetActive(false);
  ExpectZero(spline->GetLocalPoint(3));
  second->gameObject()->SetActive(true);
  // A query builds it anew.
  ExpectNear(spline->GetLocalPoint(3).position, {1, 2, 6}, 0.05f);
}

TEST_F(SplineTest, CoincidentMarkersAndOneSampleSectionsAreSkipped) {
  spline->isAuto = false;
  Marker({0, 0, 0});
  Marker({0, 0, 0});
  Marker({0, 0, 10});
  spline->Create();
  // Three markers would give two sections, but the first pair has no length. Distance 0 therefore
  // takes its direction from the second pair.
  ASSERT_EQ(spline->sections.size(), 1u);
  ExpectNear(spline->GetLocalPoint(0).position, {0, 0, 0});
  ExpectNear(spline->GetLocalPoint(0).forward, {0, 0, 1});
  // A single sample has no chord to measure, so even the ten-unit section is dropped and queries
  // fall back to zero.
  spline->parts = 1;
  spline->Create();
  EXPECT_TRUE(spline->sections.empty()) << "one sample: no length";
  ExpectZero(spline->GetLocalPoint(5));
}

TEST_F(SplineTest, HandlesOfFixedLengthAndSectionTexts) {
  spline->isAuto = false;
  // The marker faces +x, across the chord, so a handle of any length would show as a sideways
  // bend.
  auto* start = Marker({0, 0, 0}, 90);
  start->autoPower = false;
  start->power = 0;
  Marker({0, 0, 10});
  spline->Create();
  ASSERT_EQ(spline->sections.size(), 1u);
  const Section& section = spline->sections[0];
  // With no handle at the start the curve leaves along the chord, not along the marker.
  EXPECT_NEAR(section.points[1].position.x, 0.0f, 1e-4f);
  // The first sample still reports the marker's own facing, although the curve leaves along +z.
  EXPECT_EQ(section.points[0].forward,
            glm::vec3(start->transform()->localRotation() * glm::vec3(0, 0, 1)));

  // Works on a copy, so the spline keeps its section. The text holds start, end and sample count,
  // padded to two whole digits: 5.5 becomes "05.50" and 8 becomes "08".
  Section texts = section;
  texts.startDistance = 5.5f;
  texts.endDistance = 17.25f;
  texts.points.resize(8);
  EXPECT_EQ(texts.ToString(), "05.50    17.25    08");
}

TEST_F(SplineTest, TheFollowerSitsOnTheCurveLookingAlongIt) {
  spline->isAuto = false;
  Marker({0, 0, 0});
  Marker({0, 0, 10});
  auto* follower =
      engine::GameObject::Create("Follower")->AddComponent<Brevon::Spline::TestSpline>();
  follower->spline = spline;
  follower->distance = 6;
  // The follower places itself during a frame; setting its fields does not move it.
  Step();
  ExpectNear(follower->transform()->position(), {0, 0, 6});
  ExpectNear(follower->transform()->forward(), {0, 0, 1});
}

}  // namespace
