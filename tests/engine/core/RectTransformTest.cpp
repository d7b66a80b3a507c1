/*
 * Checks how anchors, pivot, anchored position and size delta combine into a rectangle, and how
 * direct writes to position, offsets or parent are turned back into those values. Each test places
 * one child inside a 400x200 parent centred on the origin, so the parent spans (-200, -100) to
 * (200, 100) and expected corners can be worked out by hand. Results are read mostly as world
 * corners, which include the parent's scale and rotation.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "EngineTest.h"
#include "engine/core/RectTransform.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// Compares each component with an absolute tolerance. A failure is reported at this line, not at
// the caller, which is why the table test adds a scoped trace with the case name.
void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-3f)))
      << actual.x << "," << actual.y << " expected " << expected.x << "," << expected.y;
}

RectTransform* MakeRect(const char* name, engine::Transform* parent = nullptr) {
  return static_cast<RectTransform*>(GameObject::CreateUI(name, parent)->transform());
}

// A 400x200 rectangle centred on the world origin, and one child inside it.
class RectTransformTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    parent = MakeRect("parent");
    parent->sizeDelta = {400, 200};
    child = MakeRect("child", parent);
  }

  void Place(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position,
             glm::vec2 size) {
    child->anchorMin = anchorMin;
    child->anchorMax = anchorMax;
    child->pivot = pivot;
    child->anchoredPosition = position;
    child->sizeDelta = size;
  }

  // Lower-left and upper-right world corners.
  std::pair<glm::vec2, glm::vec2> WorldBox(RectTransform* rect) {
    const auto corners = rect->GetWorldCorners();
    // Corners run around the rectangle from the lower left, so index 2 is the opposite corner and
    // index 3 the lower right.
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
  }

  RectTransform* parent = nullptr;
  RectTransform* child = nullptr;
};

struct PlacementCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, position, size;
  glm::vec2 lowerLeft, upperRight;
};

// The size is the anchor span plus the size delta, and the pivot sits at the same fraction of the
// anchor span, moved by the anchored position. For "right half, pivot off centre" the anchors span
// (0, -100) to (200, 100), so the size is 200x200 and the pivot lands at (200 - 10, -50). Going
// back by pivot times size, (200, 50), gives the lower left (-10, -100).
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  const PlacementCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 20},
       {100, 50},
       {-40, -5},
       {60, 45}},
      {"stretched and inset",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -40},
       {-190, -80},
       {190, 80}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30}, {-195, 65}, {-145, 95}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 30}, {-180, -90}, {180, -60}},
      {"right half, pivot off centre",
       {0.5f, 0},
       {1, 1},
       {1, 0.25f},
       {-10, 0},
       {0, 0},
       {-10, -100},
       {190, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Place(c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    const auto [lowerLeft, upperRight] = WorldBox(child);
    ExpectNear(lowerLeft, c.lowerLeft);
    ExpectNear(upperRight, c.upperRight);
    ExpectNear(child->rect().size(), c.upperRight - c.lowerLeft);
    // The local rectangle is measured from the pivot, so its origin is minus pivot times size:
    // (-50, -25) for the centred 100x50 case.
    ExpectNear(child->rect().position(), -c.pivot * (c.upperRight - c.lowerLeft));
  }
}

TEST_F(RectTransformTest, WorldCornersFollowParentScaleAndRotation) {
  Place({0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 20});
  parent->SetLocalScale({2, 2, 1});
  auto [lowerLeft, upperRight] = WorldBox(child);
  // The parent's lower-left corner doubles to (-400, -200), and the child's 10x20 becomes 20x40 in
  // the world.
  ExpectNear(lowerLeft, {-400, -200});
  ExpectNear(upperRight, {-380, -160});

  parent->SetLocalScale({1, 1, 1});
  parent->SetLocalEulerAngles({0, 0, 90});
  const auto corners = child->GetWorldCorners();
  // A quarter turn maps the parent's lower-left corner (-200, -100) to (100, -200).
  ExpectNear(glm::vec2(corners[0]), {100, -200});
  // The lower-right corner (-190, -100) turns to (100, -190).
  ExpectNear(glm::vec2(corners[3]), {100, -190});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndEdgeOffsets) {
  Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
  EXPECT_FLOAT_EQ(child->rect().height, 50);
  EXPECT_FLOAT_EQ(child->rect().width, 400);
  // The anchors already span the parent's height of 200, so a height of 50 needs a delta of 50 -
  // 200.
  EXPECT_FLOAT_EQ(child->sizeDelta.y, -150);

  // Insetting the right edge by 10 moves only that edge.
  child->SetOffsetMax({-10, child->offsetMax().y});
  auto [lowerLeft, upperRight] = WorldBox(child);
  ExpectNear(lowerLeft, {-200, -25});
  ExpectNear(upperRight, {190, 25});
  ExpectNear(child->offsetMax(), {-10, -75});

  // Moves the lower-left corner to (-200 + 15, -100 + 5) while the upper right stays where the
  // previous step left it.
  child->SetOffsetMin({15, 5});
  std::tie(lowerLeft, upperRight) = WorldBox(child);
  ExpectNear(lowerLeft, {-185, -95});
  ExpectNear(upperRight, {190, 25});
}

TEST_F(RectTransformTest, DirectlyWrittenPositionsBecomeTheAnchoredPosition) {
  Place({1, 1}, {1, 1}, {0.5f, 0.5f}, {-50, -50}, {20, 20});
  child->GetWorldCorners();
  child->SetPosition({0, 0, 0});
  ExpectNear(WorldBox(child).first, {-10, -10});
  // Anchored to the parent's upper-right corner (200, 100), a pivot at the origin is (-200, -100)
  // away.
  ExpectNear(child->anchoredPosition, {-200, -100});

  // Moving to another parent while keeping the world position keeps the rectangle in place.
  RectTransform* other = MakeRect("other");
  other->anchoredPosition = {300, 300};
  other->sizeDelta = {100, 100};
  // The new parent's rectangle has to be in place before the child's world position is converted
  // into it. Its upper-right corner is then (350, 350), hence the anchored position of (-350,
  // -350) below.
  other->ForceUpdateRectTransforms();
  child->SetParent(other, true);
  ExpectNear(WorldBox(child).first, {-10, -10});
  ExpectNear(child->anchoredPosition, {-350, -350});

  // Without keeping it, the anchored position holds and the rectangle moves with its parent.
  child->SetParent(parent, false);
  ExpectNear(child->anchoredPosition, {-350, -350});
  // The pivot is (200, 100) + (-350, -350) = (-150, -250), and half of the 20x20 size comes off
  // that.
  ExpectNear(WorldBox(child).first, {-160, -260});

  // The anchored position's z is the local z.
  child->SetAnchoredPosition3D({-190, -100, 5});
  EXPECT_EQ(child->GetWorldCorners()[0], glm::vec3(0, -10, 5));
}

}  // namespace
