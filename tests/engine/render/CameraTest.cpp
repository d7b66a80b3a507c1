/*
 * Checks how a camera maps between world space and screen pixels, and how cameras are listed and
 * told about a frame. The fixture builds one pitched camera on a fixed portrait screen, so the
 * expected pixels can be worked out by hand. Later tests change the screen, aspect, projection or
 * set of cameras, and read the result back through the same camera or the static camera queries.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/input/Input.h"

using engine::Camera;
using engine::GameObject;
using engine::Input;

namespace {

// The scene's camera: at (0, 4, -7), tilted 20 degrees down, on a 720 x 1280 screen.
class CameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::SetScreen(720, 1280, 320);
    auto* object = GameObject::Create("Main Camera");
    object->transform()->SetPosition({0, 4, -7});
    object->transform()->SetLocalEulerAngles({20, 0, 0});
    camera = object->AddComponent<Camera>();
  }

  Camera* camera = nullptr;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, ProjectsWorldPointsToScreenPixelsFromTheLowerLeft) {
  struct Case {
    glm::vec3 world;
    glm::vec3 screen;
  };
  // The third screen value is the distance along the view axis, not the distance to the point.
  // With forward (0, -0.342, 0.940), the origin is at 4 x 0.342 + 7 x 0.940 = 7.95. One unit of
  // world X there moves the point by 1.732 x 640 / 7.95 = 139.5 pixels, which gives 499.51.
  const Case cases[] = {
      // Straight ahead, 10 units along the view axis: the screen centre.
      {{0.0f, 4.0f - 10 * 0.34202f, -7.0f + 10 * 0.93969f}, {360.0f, 640.0f, 10.0f}},
      // The origin lies below the centre; world +X is to the right of the screen.
      {{0, 0, 0}, {360.0f, 449.62f, 7.95f}},
      {{1, 0, 0}, {499.51f, 449.62f, 7.95f}},
      {{0, 0.5f, 0}, {360.0f, 512.43f, 7.77f}},
      {{-2, 1, 5}, {179.79f, 755.80f, 12.30f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.world.x << ", " << c.world.y << ", " << c.world.z);
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 0.05f);
  }
}

TEST_F(CameraTest, ScreenToWorldPointInvertsTheProjection) {
  for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(-3, 2, 12), glm::vec3(4, -1, 30)}) {
    // The z that comes back is the view depth, and the inverse needs it to choose one point along
    // the pixel's ray.
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
  }
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
  EXPECT_FLOAT_EQ(camera->aspect(), 720.0f / 1280.0f);
  Input::SetScreen(1000, 500, 96);
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
  // An aspect that was set outlives a screen change; after the reset it is taken from the current
  // screen again, 720 / 1280 = 0.5625.
  camera->SetAspect(1.0f);
  Input::SetScreen(720, 1280, 320);
  EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
  camera->ResetAspect();
  EXPECT_FLOAT_EQ(camera->aspect(), 720.0f / 1280.0f);
}

TEST_F(CameraTest, ReplacedProjectionTakesEffectUntilReset) {
  const glm::vec3 point(1, 0, 0);
  const float offset = camera->WorldToScreenPoint(point).x - 360.0f;
  glm::mat4 projection = camera->projectionMatrix();
  // glm indexes by column first, so this is the horizontal scale. Doubling it doubles the distance
  // from the centre column, from about 139.5 to 279 pixels.
  projection[0][0] *= 2.0f;
  camera->SetProjectionMatrix(projection);
  EXPECT_NEAR(camera->WorldToScreenPoint(point).x - 360.0f, 2.0f * offset, 0.01f);

  camera->fieldOfView = 90.0f;  // the replaced matrix ignores the field of view
  EXPECT_NEAR(camera->WorldToScreenPoint(point).x - 360.0f, 2.0f * offset, 0.01f);
  camera->ResetProjectionMatrix();
  // The field of view set above counts again, and its wider angle brings the point to about 80.5
  // pixels from the centre.
  EXPECT_LT(camera->WorldToScreenPoint(point).x - 360.0f, offset);
}

TEST_F(CameraTest, PreRenderRaisedForEveryEnabledCameraEachFrameHeadless) {
  auto* second = GameObject::Create("Second")->AddComponent<Camera>();
  auto* disabled = GameObject::Create("Disabled")->AddComponent<Camera>();
  disabled->SetEnabled(false);
  std::vector<Camera*> seen;
  auto handler = Camera::OnPreRender().Subscribe([&](Camera& c) { seen.push_back(&c); });
  Step(2);
  handler.Reset();
  EXPECT_EQ(seen, (std::vector<Camera*>{camera, second, camera, second}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledAndAllAreOrderedByDepth) {
  auto* front = GameObject::Create("Front")->AddComponent<Camera>();
  front->depth = -1;
  auto* overlay = GameObject::Create("Overlay")->AddComponent<Camera>();
  overlay->depth = 5;
  std::vector<Camera*> cameras;
  EXPECT_EQ(Camera::main(), camera);
  Camera::GetAllCameras(cameras);
  EXPECT_EQ(cameras, (std::vector<Camera*>{front, camera, overlay}));
  camera->gameObject()->SetActive(false);
  // Depth plays no part in this choice: the original camera was main although front has the lower
  // depth, and front now follows as the next one created.
  EXPECT_EQ(Camera::main(), front);
  // The vector still holds three cameras here, so the expected two show that the call replaces its
  // contents.
  Camera::GetAllCameras(cameras);
  EXPECT_EQ(cameras, (std::vector<Camera*>{front, overlay}));
}

}  // namespace
