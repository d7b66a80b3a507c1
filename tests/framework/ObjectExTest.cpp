/*
 * Checks copying, searching and destroying of game objects, and the ranges of two random helpers.
 * The cloning tests build a small hierarchy, copy it and compare the copy with its source: parent,
 * transform, registered fields and references. Item is the component they copy, and what its
 * Fields method lists decides what a copy receives.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "framework/MathEx.h"
#include "framework/ObjectEx.h"

using Brevon::ObjectEx;
using engine::GameObject;
using engine::Ref;

namespace {

class Item : public engine::Component {
 public:
  int count = 0;
  Ref<GameObject> icon;
  Ref<GameObject> outsider;
  // Left out of Fields, so a clone does not carry it over: the source's 9 becomes the initial 0 in
  // the copy.
  int notAField = 0;
  template <class F>
  void Fields(F& f) {
    f("count", count);
    f("icon", icon);
    f("outsider", outsider);
  }
};
REGISTER_COMPONENT(Item);

using ObjectExTest = EngineTest;

TEST_F(ObjectExTest, CloneCopiesFieldsAndRemapsReferencesIntoTheCopy) {
  GameObject* list = GameObject::Create("List");
  GameObject* outsider = GameObject::Create("Outsider");
  GameObject* row = GameObject::Create("Row", list->transform());
  row->SetLayer(5);
  row->transform()->SetLocalPosition({1, 2, 3});
  GameObject* icon = GameObject::Create("Icon", row->transform());
  GameObject::Create("Icon", row->transform());
  auto* item = row->AddComponent<Item>();
  item->count = 4;
  item->icon = icon;
  item->outsider = outsider;
  item->notAField = 9;

  // Cloning a component copies its whole game object, children included, and returns the matching
  // component of the copy. With no parent given, the copy goes beside its source.
  Item* copy = ObjectEx::Clone<Item>(*item);
  ASSERT_NE(copy, nullptr);
  GameObject* copied = copy->gameObject();
  EXPECT_EQ(copied->name(), "Row");
  EXPECT_EQ(copied->transform()->parent(), list->transform());
  EXPECT_EQ(copied->transform()->localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(copied->layer(), 5);
  EXPECT_EQ(copy->count, 4);
  EXPECT_EQ(copy->notAField, 0);
  // A reference to something inside the copied tree has to move to its counterpart in the copy, or
  // the new row would change the old row's icon. A reference that leaves the tree keeps its
  // object.
  EXPECT_EQ(copy->icon.get(), copied->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(copy->outsider.get(), outsider);
  EXPECT_EQ(copied->transform()->childCount(), 2u);
}

TEST_F(ObjectExTest, CloneOfARootStaysAtTheTopAndRectanglesAreCopied) {
  GameObject* panel = GameObject::CreateUI("Panel");
  auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 0.5f};
  rect->sizeDelta = {-20, 40};
  panel->SetActive(false);
  GameObject* copy = ObjectEx::Clone(*panel);
  EXPECT_EQ(copy->transform()->parent(), nullptr);
  EXPECT_FALSE(copy->activeSelf());
  // The cast shows that the copy got a RectTransform and not a plain Transform, which would have
  // no anchors to compare.
  auto* copiedRect = dynamic_cast<engine::RectTransform*>(copy->transform());
  ASSERT_NE(copiedRect, nullptr);
  EXPECT_EQ(copiedRect->anchorMax, glm::vec2(1, 0.5f));
  EXPECT_EQ(copiedRect->sizeDelta, glm::vec2(-20, 40));
}

// A grid's cells are copies of a laid-out cell moved by their anchored position: the copy goes
// where that says, not back to the place its source was laid out at.
TEST_F(ObjectExTest, ACopyOfALaidOutRectangleGoesWhereItsAnchoredPositionSays) {
  GameObject* grid = GameObject::CreateUI("Grid");
  static_cast<engine::RectTransform*>(grid->transform())->sizeDelta = {600, 600};
  GameObject* cell = GameObject::CreateUI("Cell", grid->transform());
  auto* rect = static_cast<engine::RectTransform*>(cell->transform());
  rect->anchoredPosition = {-200, 200};
  // GetWorldCorners lays the source out before it is cloned, so it has a computed place that the
  // copy could wrongly keep. Moving the copy from x = -200 to 0 must shift its corner by exactly
  // 200.
  const auto laidOut = rect->GetWorldCorners();
  auto* copy = static_cast<engine::RectTransform*>(ObjectEx::Clone(*cell)->transform());
  copy->anchoredPosition = {0, 200};
  const auto corners = copy->GetWorldCorners();
  EXPECT_EQ(copy->anchoredPosition, glm::vec2(0, 200));
  EXPECT_FLOAT_EQ(corners[0].x - laidOut[0].x, 200);
  EXPECT_FLOAT_EQ(corners[0].y, laidOut[0].y);
}

TEST_F(ObjectExTest, CloneUnderAnotherParentAndGetComponentBelow) {
  GameObject* source = GameObject::Create("Source");
  GameObject* hidden = GameObject::Create("Hidden", source->transform());
  hidden->AddComponent<Item>();
  hidden->SetActive(false);
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->transform()->SetLocalPosition({10, 0, 0});
  auto* marker = source->AddComponent<Item>();
  Item* copy = ObjectEx::Clone<Item>(*marker, shelf->transform());
  EXPECT_EQ(copy->transform()->parent(), shelf->transform());
  // The source stands at the origin, so the copy keeps its local position and takes on the
  // shelf's: 0 + 10 = 10. Keeping the world position would give 0.
  EXPECT_EQ(copy->transform()->position(), glm::vec3(10, 0, 0));
  // Removed at once, so that the one Item left is on the inactive child. The last argument of
  // GetComponent then decides whether it is found.
  engine::DestroyImmediate(marker);
  EXPECT_EQ(ObjectEx::GetComponent<Item>(*source->transform(), true, false), nullptr);
  EXPECT_NE(ObjectEx::GetComponent<Item>(*source->transform(), true, true), nullptr);
}

TEST_F(ObjectExTest, DestroyNowLeavesTheHierarchyAtOnce) {
  GameObject* parent = GameObject::Create("Parent");
  Ref<GameObject> child = GameObject::Create("Child", parent->transform());
  ObjectEx::DestroyNow(child.get());
  // The object still exists until the frame ends, so the child can be read here, but it is already
  // detached and inactive. The Step finishes the destruction, and the Ref then tests false.
  EXPECT_EQ(parent->transform()->childCount(), 0u);
  EXPECT_FALSE(child->activeSelf());
  Step();
  EXPECT_FALSE(child);
}

TEST(MathExTest, RandomPointsStayOnTheEdgeAndInRange) {
  engine::Random::InitState(3);
  for (int i = 0; i < 200; ++i) {
    const glm::vec2 point = Brevon::MathEx::RandomOnRectEdge(4, 2);
    // A 4 by 2 rectangle around the origin has its edges at x = 2 or -2 and y = 1 or -1. This test
    // alone would accept (2, 5), so both bounds are asserted as well.
    const bool onEdge =
        std::abs(std::abs(point.x) - 2) < 1e-5f || std::abs(std::abs(point.y) - 1) < 1e-5f;
    ASSERT_TRUE(onEdge) << point.x << "," << point.y;
    ASSERT_LE(std::abs(point.x), 2.0f);
    ASSERT_LE(std::abs(point.y), 1.0f);
    const glm::vec3 spread = Brevon::MathEx::Randomize(glm::vec3(1, -2, 0));
    ASSERT_LE(std::abs(spread.x), 1.0f);
    ASSERT_LE(std::abs(spread.y), 2.0f);
    ASSERT_EQ(spread.z, 0.0f);
  }
}

}  // namespace
