/*
 * Checks the light direction that FrameBuilder reports for a fixed light and for one that follows
 * the camera's yaw. Each test turns the camera through the fixture's helper and reads the lighting
 * directly, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Light.h"

using engine::Camera;
using engine::FrameBuilder;
using engine::GameObject;
using engine::Light;

namespace {

// A light tilted down and shining away from a camera that looks down +Z.
class LightTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = GameObject::Create("Camera")->AddComponent<Camera>();
    light = GameObject::Create("Light")->AddComponent<Light>();
    light->transform()->SetLocalEulerAngles({50.0f, 0.0f, 0.0f});
  }

  // Leaves the camera turned, so a test may read the matching view direction from it afterwards.
  glm::vec3 LightSeenFrom(float cameraYaw) {
    camera->transform()->SetLocalEulerAngles({0.0f, cameraYaw, 0.0f});
    return FrameBuilder::Lighting().lightDirection;
  }

  Camera* camera = nullptr;
  Light* light = nullptr;
};

TEST_F(LightTest, FixedLightIgnoresTheCamera) {
  // The fixed light's z is cos 50 = 0.64; had it turned with the camera, it would be -0.64.
  EXPECT_GT(LightSeenFrom(180.0f).z, 0.5f);
}

TEST_F(LightTest, LightFollowingTheCameraKeepsLightingWhatItFaces) {
  light->followCameraYaw = true;
  for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    const glm::vec3 direction = LightSeenFrom(yaw);
    const glm::vec3 viewForward = camera->transform()->forward();
    EXPECT_NEAR(glm::dot(direction, viewForward), std::cos(glm::radians(50.0f)), 1e-4f) << yaw;
    // Following changes the heading but not the tilt, so y stays at -sin 50 = -0.77.
    EXPECT_NEAR(direction.y, -std::sin(glm::radians(50.0f)), 1e-4f) << yaw;
  }
}

}  // namespace
