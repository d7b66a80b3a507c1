/*
 * Checks collider shapes in the physics world mainly by casting rays at them, and sometimes by
 * letting bodies move against them. Tests change transforms, sizes or flags, run physics steps,
 * and then measure where a ray hits. They cover world scale for each shape, colliders on children
 * of a body, removal and deactivation, triggers, and bodies and colliders authored in a prefab.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AssetFolder.h"
#include "PhysicsFixture.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/core/App.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;

namespace {

using ColliderTest = PhysicsTest;

// The height of the top of whatever lies under the point (0, 50, 0).
float TopBelow() {
  // The ray starts at height 50, so the height of the surface is 50 minus the distance. A miss
  // gives -1, which is below every top expected here.
  const engine::RaycastHit hit = Physics::Raycast({0, 50, 0}, {0, -1, 0});
  return hit ? 50.0f - hit.distance : -1.0f;
}

struct ShapeCase {
  // Also becomes the suffix of the test name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  std::function<void(GameObject&)> build;
  glm::vec3 scale;
  float top;
};

class ColliderShapeTest : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShapeTest, ShapeTakesItsSizeTimesTheWorldScale) {
  const ShapeCase& shape = GetParam();
  GameObject* parent = GameObject::Create("parent");
  // Every shape inherits this vertical scale of 2 on top of its own, so an expected top holds only
  // if the scales of the whole hierarchy are combined.
  parent->transform()->SetLocalScale({1, 2, 1});
  GameObject* object = GameObject::Create(shape.name, parent->transform());
  object->transform()->SetLocalScale(shape.scale);
  shape.build(*object);
  StepPhysics();
  EXPECT_NEAR(TopBelow(), shape.top, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShapeTest,
    ::testing::Values(ShapeCase{"box",
                                [](GameObject& object) {
                                  // A height of 3 doubled by the parent is 6, and half of that
                                  // lies above the centre.
                                  object.AddComponent<engine::BoxCollider>()->size = {1, 3, 1};
                                },
                                {1, 1, 1},
                                3.0f},
                      ShapeCase{"offsetBox",
                                [](GameObject& object) {
                                  // The centre offset scales as well: it moves to 2, and half of
                                  // the doubled unit size adds 1.
                                  object.AddComponent<engine::BoxCollider>()->center = {0, 1, 0};
                                },
                                {1, 1, 1},
                                3.0f},
                      ShapeCase{"sphere",
                                [](GameObject& object) {
                                  // The world scale is (0.5, 2, 0.25). A sphere cannot be
                                  // stretched, so its radius takes the largest factor: 1 * 2.
                                  object.AddComponent<engine::SphereCollider>()->radius = 1;
                                },
                                {0.5f, 1, 0.25f},
                                2.0f},
                      ShapeCase{"capsule",
                                [](GameObject& object) {
                                  object.AddComponent<engine::CapsuleCollider>();
                                },
                                {1, 1, 1},
                                2.0f},
                      ShapeCase{"lyingCapsule",
                                [](GameObject& object) {
                                  auto* capsule = object.AddComponent<engine::CapsuleCollider>();
                                  // Lying along X, the capsule's top depends on its radius and not
                                  // on its length of 10, which would show up as a much higher top
                                  // if the direction were ignored.
                                  capsule->direction = engine::CapsuleCollider::Direction::X;
                                  capsule->height = 10;
                                },
                                {1, 1, 1},
                                1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderTest, StaticColliderFollowsItsTransformAndSize) {
  auto* box = StaticBox("box", {0, 0, 0});
  StepPhysics();
  EXPECT_NEAR(TopBelow(), 0.5f, 1e-3f);

  // Nothing but the transform is touched, so the step has to pick up the move: 2 + 0.5.
  box->transform()->SetPosition({0, 2, 0});
  StepPhysics();
  EXPECT_NEAR(TopBelow(), 2.5f, 1e-3f);

  // Half of the new height is 1.5, which on top of the position at 2 gives 3.5.
  box->size = {1, 3, 1};
  StepPhysics();
  EXPECT_NEAR(TopBelow(), 3.5f, 1e-3f);

  // Scales the height of 3 down to 1.5, so the top is 2 + 0.75.
  box->transform()->SetLocalScale({1, 0.5f, 1});
  StepPhysics();
  EXPECT_NEAR(TopBelow(), 2.75f, 1e-3f);
}

TEST_F(ColliderTest, ColliderOnAScaledChildOfABodyTakesTheChildsShape) {
  GameObject* hero = GameObject::Create("hero");
  auto* body = hero->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  GameObject* visual = GameObject::Create("visual", hero->transform());
  auto* box = visual->AddComponent<engine::BoxCollider>();
  // Raises the unit box so that its underside stays at y = 0 for any vertical scale and its top
  // equals that scale.
  box->center = {0, 0.5f, 0};
  EXPECT_EQ(box->attachedRigidbody(), body);

  for (const float height : {1.0f, 1.8f, 0.2f}) {
    // Width and height change in opposite directions, so both axes are checked: at height 0.2 the
    // width is 1.8, the side lies at x = 0.9, and the ray from x = 10 travels 9.1.
    visual->transform()->SetLocalScale({2 - height, height, 1});
    StepPhysics();
    EXPECT_NEAR(TopBelow(), height, 1e-3f) << height;
    // Cast at 0.1 so that it still hits the box at its lowest height of 0.2.
    const engine::RaycastHit side = Physics::Raycast({10, 0.1f, 0}, {-1, 0, 0});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side.distance, 10 - (2 - height) / 2, 1e-3f) << height;
    // The hit reports the transform of the body, while the collider is still the one on the child.
    EXPECT_EQ(side.transform, hero->transform());
    EXPECT_EQ(side.collider, box);
  }
}

TEST_F(ColliderTest, RemovedColliderNoLongerStopsAnything) {
  // The floor's top is at y = 0, so a crate resting on it has its centre near 0.5.
  auto* floor = StaticBox("floor", {0, -0.5f, 0}, {10, 1, 10});
  Rigidbody* crate = MovingBox("crate", {0, 2, 0}, {0, 0, 0});
  crate->SetUseGravity(true);
  StepPhysics(150);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.05f);
  // The crate must be asleep before the floor goes: the last check then shows that losing its
  // support wakes it.
  EXPECT_TRUE(crate->IsSleeping());

  engine::DestroyImmediate(floor);
  // No step has run since the removal, so queries must see it at once. The ray starts below the
  // crate and cannot hit it instead.
  EXPECT_FALSE(Physics::Raycast({0, -0.2f, 0}, {0, -1, 0}));
  StepPhysics(20);
  EXPECT_LT(crate->position().y, 0.0f);
}

TEST_F(ColliderTest, InactiveObjectsLeaveTheWorldAndComeBack) {
  auto* box = StaticBox("box", {0, 0, 0});
  box->gameObject()->SetActive(false);
  // Queried without a step in between: deactivation and reactivation take effect immediately.
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
  box->gameObject()->SetActive(true);
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
}

TEST_F(ColliderTest, ColliderTurnedIntoATriggerLetsBodiesThrough) {
  auto* wall = StaticBox("wall", {0, 0, 3}, {4, 4, 1});
  Rigidbody* box = MovingBox("box", {0, 0, 0}, {0, 0, 5});
  ContactJournal* journal = JournalOn(box);
  wall->isTrigger = true;
  StepPhysics(50);
  EXPECT_GT(box->position().z, 4.0f);
  // The story is compared whole, so an ordinary collision event would fail the test too.
  EXPECT_EQ(journal->Story(), (std::vector<std::string>{"triggerEnter", "triggerExit"}));
}

TEST_F(ColliderTest, PrefabsAuthorBodiesAndColliders) {
  AssetFolder assets;
  // The body sits on the root and the colliders on three children. The authored mass of 0 is
  // deliberate input: the loaded body is expected to have a positive mass.
  assets.Write("Game/Hero", R"({
    "name": "Hero", "layer": 9,
    "components": [{"type": "Rigidbody", "mass": 0, "useGravity": false, "freezeRotation": true}],
    "children": [
      {"name": "Visual", "transform": {"scale": {"x": 2, "y": 1, "z": 1}},
       "components": [{"type": "BoxCollider", "size": {"x": 1, "y": 3, "z": 1},
                       "center": {"x": 0, "y": 1.5, "z": 0}}]},
      {"name": "Reach", "components": [{"type": "SphereCollider", "radius": 0.5,
                                        "isTrigger": true}]},
      {"name": "Grip", "components": [{"type": "CapsuleCollider", "radius": 0.25,
                                       "height": 4, "direction": 2}]}]
  })");
  GameObject* hero = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Game/Hero"));
  ASSERT_NE(hero, nullptr);
  auto* body = hero->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_GT(body->mass(), 0.0f);
  EXPECT_FALSE(body->useGravity());
  EXPECT_TRUE(body->freezeRotation());
  for (auto* collider : hero->GetComponentsInChildren<engine::Collider>()) {
    EXPECT_EQ(collider->attachedRigidbody(), body) << collider->gameObject()->name();
  }
  auto* reach = hero->transform()->Find("Reach")->gameObject()->GetComponent<engine::Collider>();
  EXPECT_TRUE(reach->isTrigger);

  StepPhysics(10);
  // Exact equality is meant: without gravity, the body's own overlapping colliders must not push
  // it.
  EXPECT_EQ(body->position(), glm::vec3(0));
  // The visual box is 3 high and centred at 1.5, so it reaches from 0 to 3.
  EXPECT_NEAR(TopBelow(), 3.0f, 1e-3f);
  const engine::RaycastHit side = Physics::Raycast({0, 0, -10}, {0, 0, 1}, 20);
  ASSERT_TRUE(side);
  EXPECT_NEAR(side.distance, 8.0f, 1e-3f);  // the grip reaches 2 out along z
}

}  // namespace
