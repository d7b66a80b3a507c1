/*
 * Checks the camera driver through the hero's states: a slight drift before the start, a blend to
 * the follow view while running, a wider view during immortality and a standstill when the hero is
 * losing. The driver moves the main camera, which is a child of the hero in the first two states
 * and is detached in the last. The hero is held in place, so changes of the view come from the
 * driver and not from the track. Obstacles behind the hero are checked for being hidden.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TrackFixture.h"
#include "engine/render/Camera.h"
#include "world/HeroCamera.h"
#include "world/Obstacle.h"

namespace {

using State = Hero::StateMode;

// A main camera on the hero's starting view, a hero held in place and the camera driver.
class HeroCameraTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    MakeFloor();
    LayRoad();
    hero = MakeHero();
    PlayGround::hero() = hero;
    camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({1, 1, 1});
    camera->fieldOfView = 53;
    engine::GameObject::Create("HeroCamera")->AddComponent<HeroCamera>();
  }

  // Go enables the movement, so it has to be disabled afterwards. The hero then counts as running
  // but stays where it is.
  void Run() {
    hero->Go();
    hero->movement->SetDisabled(true);
  }
  // Converts to frames of 1/60 second; adding 0.5 rounds to the nearest frame instead of cutting
  // off.
  void Seconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  engine::Transform& view() const { return *camera->transform(); }

  // Compares angles across the full turn: 359.8 against 0 is 0.2 degrees off, not 359.8.
  static float AngleOff(float degrees, float base) {
    return std::abs(std::remainder(degrees - base, 360.0f));
  }

  Hero* hero = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(HeroCameraTest, BeforeTheStartTheCameraDriftsWithinAFewTenthsOfTheStartingView) {
  // Lets the camera settle before the bounds are checked for ten seconds.
  Seconds(2);
  EXPECT_EQ(view().parent(), hero->transform());
  float largest = 0;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    const glm::vec3 offset = view().localPosition() - glm::vec3(1);
    const glm::vec3 angles = view().localEulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
      ASSERT_LE(std::abs(offset[axis]), 0.3f + 1e-4f) << frame;
      ASSERT_LE(AngleOff(angles[axis], 0), 0.3f + 1e-3f) << frame;
      largest = std::max(largest, std::abs(offset[axis]));
    }
  }
  // Without this check a camera that never moves would pass too.
  EXPECT_GT(largest, 0.1f) << "it does drift";
}

TEST_F(HeroCameraTest, WhileRunningItBlendsToTheFollowView) {
  Run();
  Seconds(5);
  EXPECT_LT(glm::length(view().localPosition() - glm::vec3(1, 4, -10)), 1e-3f);
  const glm::vec3 follow = Oro::Config::Gameplay().cameraRotation;
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_LT(AngleOff(view().localEulerAngles()[axis], follow[axis]), 1e-2f) << axis;
  }
}

TEST_F(HeroCameraTest, AnglesBlendLinearlyNotTheShorterWayRound) {
  auto* driver = engine::App::Get().FindObjectOfType<HeroCamera>();
  Step();
  // From 200 degrees the shorter way to 0 would rise through 360. A linear blend falls in every
  // frame, which the loop checks against the previous yaw.
  driver->rotation = {0, 200, 0};
  Oro::Config::Gameplay().cameraRotation = {0, 0, 0};
  Run();
  float yaw = driver->rotation.y;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    ASSERT_LE(driver->rotation.y, yaw + 1e-4f) << "the yaw falls from 200 to 0 through 100";
    ASSERT_GE(driver->rotation.y, -1e-4f) << frame;
    yaw = driver->rotation.y;
  }
  EXPECT_LT(yaw, 1.0f);
}

TEST_F(HeroCameraTest, ImmortalityWidensTheViewAtTwentyDegreesPerSecondAndNarrowsItAfter) {
  // Shortens the combo to two seconds, so that its end falls inside the test.
  Oro::Config::Gameplay().comboDuration = 2;
  Run();
  Step();
  MakeImortal(*hero);
  // A quarter second at 20 degrees per second widens 53 to 58; the tolerance covers about one
  // frame, a third of a degree. The view stops at 63. By 2.25 seconds immortality has been over
  // for a quarter second, so the view is back at 58 on its way to 53.
  Seconds(0.25);
  EXPECT_NEAR(camera->fieldOfView, 58, 0.4f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 63);
  Seconds(1.5);
  ASSERT_FALSE(hero->IsImortal());
  EXPECT_NEAR(camera->fieldOfView, 58, 0.4f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 53);
}

TEST_F(HeroCameraTest, ALosingHeroLeavesTheCameraStillUntilItRunsAgain) {
  Run();
  Seconds(1);
  hero->Losing();
  Step();
  EXPECT_FALSE(view().parent());
  const glm::vec3 still = view().position();
  // Moves the hero away: a camera that was still its child or still following would move too.
  hero->transform()->SetPosition({5, 0, 20});
  Seconds(1);
  EXPECT_EQ(view().position(), still);

  hero->Go();
  Step();
  EXPECT_EQ(view().parent(), hero->transform());
}

TEST_F(HeroCameraTest, ObstaclesBetweenTheCameraAndTheHeroAreHidden) {
  Run();
  Seconds(1);
  const glm::vec3 at = hero->transform()->position();
  // The follow view lies about ten units behind the hero, so an obstacle four units behind it
  // stands in between.
  Obstacle* passed = MakeObstacle(at + glm::vec3(0, 0, -4));
  Obstacle* ahead = MakeObstacle(at + glm::vec3(0, 0, 6));
  Step();
  auto drawn = [](Obstacle* obstacle) {
    return obstacle->gameObject()->GetComponentInChildren<engine::Renderer>()->enabled();
  };
  EXPECT_FALSE(drawn(passed)) << "it would fill the bottom of the screen";
  EXPECT_TRUE(drawn(ahead));
  // Eight units back puts the hero behind the first obstacle, which is now four units ahead and
  // has to be drawn again.
  hero->transform()->SetPosition(at + glm::vec3(0, 0, -8));
  Step();
  EXPECT_TRUE(drawn(passed)) << "shown again once it is ahead";
}

}  // namespace
