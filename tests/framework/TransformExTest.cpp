/*
 * Exercises the TransformEx helpers on small UI hierarchies: removing and switching children,
 * reading and setting edges, copying layout values and looking up components. The tests share no
 * objects, and the fixture just builds numbered rows and reads their names back, so that a failure
 * shows which rows survived.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "framework/TransformEx.h"

using Brevon::TransformEx;
using engine::GameObject;

namespace {

class TransformExTest : public EngineTest {
 protected:
  engine::Transform* WithChildren(int count) {
    engine::Transform* parent = GameObject::CreateUI("List")->transform();
    for (int i = 0; i < count; ++i) GameObject::CreateUI("Row" + std::to_string(i), parent);
    return parent;
  }
  static std::vector<std::string> Names(engine::Transform* parent) {
    std::vector<std::string> names;
    for (size_t i = 0; i < parent->childCount(); ++i)
      names.push_back(parent->GetChild(i)->gameObject()->name());
    return names;
  }
};

TEST_F(TransformExTest, RemoveChildrenByRange) {
  engine::Transform* all = WithChildren(5);
  TransformEx::RemoveChildren(*all);
  EXPECT_EQ(all->childCount(), 0u);
  engine::Transform* tail = WithChildren(5);
  // The arguments are a start index and a count: Row3 and Row4 go. A count of 0, as below, removes
  // nothing.
  TransformEx::RemoveChildren(*tail, 3, 2);
  EXPECT_EQ(Names(tail), (std::vector<std::string>{"Row0", "Row1", "Row2"}));
  TransformEx::RemoveChildren(*tail, 1, 0);
  EXPECT_EQ(tail->childCount(), 3u);
  engine::Transform* first = WithChildren(3);
  // The number is the index of the child to keep.
  TransformEx::RemoveChildrenBut(*first, 0);
  EXPECT_EQ(Names(first), std::vector<std::string>{"Row0"});
}

TEST_F(TransformExTest, ActiveChildren) {
  engine::Transform* list = WithChildren(3);
  // Switches the chosen child on and its siblings off, so Row2 is inactive until the next call
  // turns the whole list on.
  TransformEx::SetActiveChild(*list, 1);
  EXPECT_FALSE(list->GetChild(0)->gameObject()->activeSelf());
  EXPECT_TRUE(list->GetChild(1)->gameObject()->activeSelf());
  TransformEx::SetChilderenActive(*list, true);
  EXPECT_TRUE(list->GetChild(2)->gameObject()->activeSelf());
}

TEST_F(TransformExTest, EdgesAreInsetsOfTheOffsets) {
  engine::Transform* panel = GameObject::CreateUI("Panel")->transform();
  // An inset counts inwards, so 10 on the right is stored as an offsetMax.x of -10, and GetEdge
  // turns the sign back.
  TransformEx::SetEdge(*panel, TransformEx::Edge::Right, 10);
  EXPECT_FLOAT_EQ(TransformEx::AsRectTransform(*panel)->offsetMax().x, -10.0f);
  EXPECT_FLOAT_EQ(TransformEx::GetEdge(*panel, TransformEx::Edge::Right), 10.0f);
  // Taken before the left edge changes, to show that setting one edge leaves the others alone.
  const float top = TransformEx::GetEdge(*panel, TransformEx::Edge::Top);
  TransformEx::SetEdge(*panel, TransformEx::Edge::Left, 4);
  EXPECT_FLOAT_EQ(TransformEx::GetEdge(*panel, TransformEx::Edge::Left), 4.0f);
  EXPECT_FLOAT_EQ(TransformEx::GetEdge(*panel, TransformEx::Edge::Top), top);
}

TEST_F(TransformExTest, CopyValuesAndComponentLookups) {
  auto* source = TransformEx::AsRectTransform(*GameObject::CreateUI("Source")->transform());
  source->anchorMin = {0, 0};
  source->anchorMax = {1, 1};
  source->sizeDelta = {-8, -8};
  source->SetLocalScale({2, 2, 2});
  auto* copy = TransformEx::AsRectTransform(*GameObject::CreateUI("Copy")->transform());
  TransformEx::CopyValuesFrom(*copy, *source);
  EXPECT_EQ(copy->anchorMax, glm::vec2(1, 1));
  EXPECT_EQ(copy->sizeDelta, glm::vec2(-8, -8));
  EXPECT_EQ(copy->localScale(), glm::vec3(2, 2, 2));

  engine::Transform* list = WithChildren(2);
  GameObject* hidden = list->GetChild(1)->gameObject();
  auto* canvas = GameObject::CreateUI("Deep", hidden->transform())->AddComponent<engine::Canvas>();
  hidden->SetActive(false);
  // The canvas sits one level below Row1, which is inactive. The lookup starts at the child with
  // that index, goes deeper and does not skip inactive objects.
  EXPECT_EQ(TransformEx::GetChild<engine::Canvas>(*list, 1), canvas);
  // The search includes the starting object itself. The flag admits inactive objects, and the
  // canvas is inactive through its parent, so false finds nothing.
  EXPECT_EQ(TransformEx::GetComponentInParent<engine::Canvas>(*canvas->transform(), true), canvas);
  EXPECT_EQ(TransformEx::GetComponentInParent<engine::Canvas>(*canvas->transform(), false),
            nullptr);
}

}  // namespace
