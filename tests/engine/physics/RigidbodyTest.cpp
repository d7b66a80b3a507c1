/*
 * Checks how a body's velocity and position develop under drag, gravity, forces, sleep and
 * kinematic movement, and how the body stays in line with its transform. Each test sets up one or
 * more boxes, advances a fixed number of 0.02 second steps and compares the result with a value
 * worked out by hand. The last test follows a collider as it passes from static to moving and
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

using engine::GameObject;
using engine::Rigidbody;

namespace {

using RigidbodyTest = PhysicsTest;

struct DragCase {
  float drag;
  float angularDrag;
};

class RigidbodyDragTest : public PhysicsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(RigidbodyDragTest, EachStepKeepsOneMinusDragTimesTheStep) {
  const DragCase& drag = GetParam();
  Rigidbody* box = MovingBox("box", {0, 0, 0}, {0, 0, 10});
  box->SetDrag(drag.drag);
  box->SetAngularDrag(drag.angularDrag);
  box->SetAngularVelocity({0, 4, 0});
  StepPhysics(10);
  // Drag 2 keeps 0.96 per step, and 0.96 to the tenth leaves about 6.65 of the 10. Drag 60 would
  // give 1 - 1.2 = -0.2; the factor stops at zero, so the body halts instead of reversing.
  const float kept = std::pow(std::max(0.0f, 1.0f - 0.02f * drag.drag), 10.0f);
  const float angularKept = std::pow(std::max(0.0f, 1.0f - 0.02f * drag.angularDrag), 10.0f);
  EXPECT_NEAR(box->velocity().z, 10.0f * kept, 1e-3f);
  EXPECT_NEAR(box->angularVelocity().y, 4.0f * angularKept, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Drags, RigidbodyDragTest,
                         ::testing::Values(DragCase{0, 0}, DragCase{2, 0.5f}, DragCase{10, 0.05f},
                                           DragCase{60, 60}));

TEST_F(RigidbodyTest, GravityAndForcesChangeTheVelocityBySecondsAndMass) {
  Rigidbody* falling = MovingBox("falling", {0, 0, 0}, {0, 0, 0});
  falling->SetUseGravity(true);
  Rigidbody* pushed = MovingBox("pushed", {10, 0, 0}, {0, 0, 0});
  pushed->SetMass(2);
  Rigidbody* floating = MovingBox("floating", {20, 0, 0}, {0, 0, 0});

  pushed->AddForce({0, 0, 100});
  StepPhysics(50);
  EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);
  // Velocity is updated before position, so step k moves the body k * 9.81 * 0.02 * 0.02. The sum
  // of 1 to 50 is 1275, which makes about 5.0 rather than the 4.9 of continuous motion.
  EXPECT_NEAR(falling->position().y, -9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-2f);
  // One step of 100 N on 2 kg, and nothing after: the force lasts one step.
  EXPECT_NEAR(pushed->velocity().z, 100.0f / 2 * 0.02f, 1e-4f);
  EXPECT_EQ(floating->position(), glm::vec3(20, 0, 0));
}

TEST_F(RigidbodyTest, TransformMovedByCodeTeleportsTheBodyKeepingItsVelocity) {
  Rigidbody* box = MovingBox("box", {0, 0, 0}, {0, 0, 5});
  StepPhysics();
  box->transform()->SetPosition({3, 0, 0});
  StepPhysics();
  EXPECT_NEAR(box->position().x, 3.0f, 1e-5f);
  // The move put z back to 0, so 0.1 is exactly one step at the kept speed of 5.
  EXPECT_NEAR(box->position().z, 0.1f, 1e-5f);
  EXPECT_EQ(box->transform()->position(), box->position());

  box->SetPosition({0, 7, 0});
  EXPECT_EQ(box->position(), glm::vec3(0, 7, 0));
  // Set through the body, the position reaches the transform without a step.
  EXPECT_EQ(box->transform()->position(), glm::vec3(0, 7, 0));
}

TEST_F(RigidbodyTest, SleepingBodyStaysUntilWokenBySettingItsVelocity) {
  Rigidbody* box = MovingBox("box", {0, 0, 0}, {0, 0, 0});
  box->SetUseGravity(true);
  box->Sleep();
  StepPhysics(20);
  EXPECT_TRUE(box->IsSleeping());
  // Gravity is on, so an awake body would have fallen.
  EXPECT_EQ(box->position(), glm::vec3(0));

  box->SetVelocity({1, 0, 0});
  EXPECT_FALSE(box->IsSleeping());
  StepPhysics();
  EXPECT_GT(box->position().x, 0.0f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  Rigidbody* paddle = MovingBox("paddle", {0, 0, 0}, {0, 0, 0});
  paddle->SetKinematic(true);
  paddle->SetUseGravity(true);
  Rigidbody* ball = MovingBox("ball", {0, 0, 1.5f}, {0, 0, 0});

  for (int i = 1; i <= 20; ++i) {
    // The paddle moves 0.05 per step and touches the ball at z 0.5, on the tenth step. Ending at
    // 1.0, it must have pushed the ball to about 2.0.
    paddle->transform()->SetPosition({0, 0, 0.05f * static_cast<float>(i)});
    StepPhysics();
  }
  EXPECT_NEAR(paddle->position().z, 1.0f, 1e-5f);
  // A kinematic body ignores gravity even when it is switched on.
  EXPECT_EQ(paddle->position().y, 0.0f);
  EXPECT_GT(ball->position().z, 1.9f);
  EXPECT_GT(ball->velocity().z, 0.0f);
}

TEST_F(RigidbodyTest, BodyAddedToAStaticColliderTakesItOverAndRemovedReturnsIt) {
  StaticBox("ground", {0, -1, 0}, {10, 1, 10});
  auto* crate = StaticBox("crate", {0, 2, 0});
  auto* body = crate->gameObject()->AddComponent<Rigidbody>();
  EXPECT_EQ(crate->attachedRigidbody(), body);

  StepPhysics(100);
  // The ground's top is at -0.5 and the crate's half height is 0.5, so it rests at 0.
  EXPECT_NEAR(crate->transform()->position().y, 0.0f, 0.05f);  // landed on the ground

  engine::DestroyImmediate(body);
  EXPECT_EQ(crate->attachedRigidbody(), nullptr);
  Rigidbody* dropped = MovingBox("dropped", {0, 3, 0}, {0, -5, 0});
  StepPhysics(30);
  // The crate's top is at 0.5, so the dropped box rests at 1.0.
  EXPECT_NEAR(dropped->position().y, 1.0f, 0.05f);  // rests on the crate, static again
}

}  // namespace
