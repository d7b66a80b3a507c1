/*
 * Attaches FitToWidthProjection to cameras, runs frames and reads back the projection matrix that
 * results. The component works on the camera of its own game object and follows later changes of
 * the field of view. Its effect is applied during a frame, so each check comes after a Step().
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/FitToWidthProjection.h"

namespace {

using Brevon::FitToWidthProjection;

class FitToWidthProjectionTest : public EngineTest {
 protected:
  engine::Camera* MakeCamera(const char* name, float fov, float aspect) {
    auto* camera = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    camera->fieldOfView = fov;
    camera->SetAspect(aspect);
    return camera;
  }
};

TEST_F(FitToWidthProjectionTest, At45DegreesTheHorizontalScaleIsOneAndTheVerticalTheAspect) {
  for (float aspect : {0.5f, 2.0f}) {
    engine::Camera* camera = MakeCamera("Camera", 45, aspect);
    const glm::mat4 before = camera->projectionMatrix();
    camera->gameObject()->AddComponent<FitToWidthProjection>();
    Step();
    const glm::mat4 after = camera->projectionMatrix();
    // glm indexes by column, so [0][0] scales horizontally and [1][1] vertically. The width scale
    // is 1 / tan(45 degrees) = 1, and the height scale is that times the aspect.
    EXPECT_NEAR(after[0][0], 1, 1e-5f) << aspect;
    EXPECT_NEAR(after[1][1], aspect, 1e-5f) << aspect;
    EXPECT_EQ(after[2], before[2]) << "depth entries stay";
    EXPECT_EQ(camera->transparencySortMode, engine::Camera::TransparencySortMode::Orthographic);
    engine::DestroyImmediate(camera->gameObject());
  }
}

TEST_F(FitToWidthProjectionTest, FollowsTheFieldOfViewOfItsOwnCameraOnly) {
  engine::Camera* own = MakeCamera("Own", 45, 1);
  engine::Camera* other = MakeCamera("Other", 45, 1);
  own->gameObject()->AddComponent<FitToWidthProjection>();
  const glm::mat4 otherBefore = other->projectionMatrix();
  Step();
  own->fieldOfView = 30;
  Step();
  // The whole angle goes into the tangent, not half of it: 1 / tan(30 degrees) is about 1.732.
  EXPECT_NEAR(own->projectionMatrix()[0][0], 1 / std::tan(glm::radians(30.0f)), 1e-5f);
  EXPECT_EQ(other->projectionMatrix(), otherBefore);
}

TEST_F(FitToWidthProjectionTest, WithoutACameraItSwitchesItselfOff) {
  // A camera on another object must not be picked up in place of the missing one.
  MakeCamera("Camera", 45, 1);
  auto* fit = engine::GameObject::Create("Lonely")->AddComponent<FitToWidthProjection>();
  Step();
  EXPECT_FALSE(fit->enabled());
}

}  // namespace
