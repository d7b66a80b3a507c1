/*
 * Checks the transform hierarchy: composing world values from local ones, changing parents,
 * ordering siblings, looking up children by path, and converting Euler angles. Objects are created
 * through GameObject and compared with small hand-computed placements. Reparenting is also checked
 * for its side effects on the list of root objects and on activation.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "EngineTest.h"

using engine::GameObject;
using engine::Transform;

namespace {

using TransformTest = EngineTest;

// Absolute tolerance per component, to absorb rounding from the rotation and scale arithmetic.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
      << actual.x << "," << actual.y << "," << actual.z;
}

TEST_F(TransformTest, WorldValuesComposeDownTheHierarchy) {
  Transform* parent = GameObject::Create("parent")->transform();
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  Transform* child = GameObject::Create("child", parent)->transform();
  // Scale applies first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), turns to
  // (2, 0, 0), and is moved to (12, 0, 0).
  child->SetLocalPosition({0, 0, 1});
  // +Z of the parent points along world +X after a 90 degree turn about Y.
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  ExpectNear(child->forward(), {1, 0, 0});
  ExpectNear(child->InverseTransformPoint(child->position()), {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOnlyWhenAsked) {
  Transform* parent = GameObject::Create("parent")->transform();
  parent->SetLocalPosition({5, 0, 0});
  parent->SetLocalScale({2, 2, 2});
  Transform* kept = GameObject::Create("kept")->transform();
  kept->SetLocalPosition({1, 1, 1});
  Transform* moved = GameObject::Create("moved")->transform();
  moved->SetLocalPosition({1, 1, 1});

  // To stay at (1, 1, 1) under a parent at x = 5 with scale 2, the local position has to become
  // (-2, 0.5, 0.5) and the local scale 0.5.
  kept->SetParent(parent, true);
  moved->SetParent(parent, false);
  ExpectNear(kept->position(), {1, 1, 1});
  ExpectNear(kept->lossyScale(), {1, 1, 1});
  ExpectNear(moved->localPosition(), {1, 1, 1});
  // The local position is kept here, so the world position is 5 + 2 * 1 = 7 along x and 2 on the
  // other axes.
  ExpectNear(moved->position(), {7, 2, 2});
  EXPECT_EQ(parent->childCount(), 2u);
  // Both children left the root list when they were parented, which leaves only the parent.
  EXPECT_EQ(app->roots().size(), 1u);
}

TEST_F(TransformTest, SiblingOrderAndPathLookup) {
  Transform* root = GameObject::Create("root")->transform();
  Transform* a = GameObject::Create("a", root)->transform();
  Transform* b = GameObject::Create("b", root)->transform();
  Transform* leaf = GameObject::Create("leaf", b)->transform();
  // The order becomes b, a; moving a to index 0 below shifts b back instead of replacing it.
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  a->SetSiblingIndex(0);
  EXPECT_EQ(root->GetChild(0), a);
  EXPECT_EQ(root->Find("b/leaf"), leaf);
  EXPECT_EQ(root->Find("b/missing"), nullptr);
  // Path lookup must find inactive objects too.
  leaf->gameObject()->SetActive(false);
  EXPECT_EQ(root->Find("b/leaf"), leaf);
}

TEST_F(TransformTest, ReparentingRefreshesActivationAndRefusesCycles) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(hidden->transform());
  // The child was never deactivated itself; it is inactive only because of its new parent.
  EXPECT_FALSE(child->activeInHierarchy());
  ExpectError("a transform cannot become a child of its own descendant");
  hidden->transform()->SetParent(child->transform());

  EXPECT_TRUE(Logged("own descendant"));
  // The refused call must leave the hierarchy as it was, otherwise the two transforms would be
  // each other's parent.
  EXPECT_EQ(hidden->transform()->parent(), nullptr);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  Transform* transform = GameObject::Create("t")->transform();
  transform->SetLocalEulerAngles({30, 45, 10});
  // Several Euler triples can describe one rotation, so getting the same one back is a property of
  // its own.
  ExpectNear(transform->localEulerAngles(), {30, 45, 10});
}

}  // namespace
