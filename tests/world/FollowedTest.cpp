/*
 * Checks the life of a fleeing food: it waits disabled on the road, runs at a speed that falls
 * with progress, and ends by escaping or by being caught. The fixture lays the road and sets the
 * speeds before it creates the food, then runs one frame so that the food takes its starting
 * place. Both endings destroy the object, which the tests observe through a Ref instead of the raw
 * component pointer.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "TrackFixture.h"
#include "world/Followed.h"

namespace {

using Oro::PlayInfo;

// A food whose waypoint index the test can set.
class TestFood : public Followed {
 public:
  void SetPathIndex(int index) { pathIndex = index; }
};

// A food on a straight road of 100 units along +z with waypoints every 50, fleeing at 10 units
// per second at the start and 5 at the end.
class FollowedTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    MakePiece({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    PlayInfo::level().foodSpeed = {10, 5};
    food = engine::GameObject::Create("Food")->AddComponent<TestFood>();
    object = food->gameObject();
    Step();
  }

  float Z() const { return food->transform()->position().z; }

  TestFood* food = nullptr;
  // Turns false once the object is destroyed, when `food` may no longer be used.
  engine::Ref<engine::GameObject> object;
};

TEST_F(FollowedTest, StartsDisabledOnTheSecondWaypoint) {
  EXPECT_TRUE(food->Disabled());
  EXPECT_EQ(food->PathIndex(), 1);
  EXPECT_FLOAT_EQ(Z(), 50);
  Step(10);
  EXPECT_FLOAT_EQ(Z(), 50) << "a disabled food does not move";
}

TEST_F(FollowedTest, SpeedEasesFromStartToEndSpeedByProgressClamped) {
  struct Case {
    float z;
    float speed;
  };
  food->SetPathIndex(2);
  // On this road z is the progress in percent: at 50 the speed is halfway between 10 and 5, so
  // 7.5. A position before the start counts as progress 0.
  for (const Case& test : {Case{0, 10}, Case{50, 7.5f}, Case{100, 5}, Case{-20, 10}}) {
    food->transform()->SetPosition({0, 0, test.z});
    EXPECT_NEAR(food->Speed(), test.speed, 1e-4f) << test.z;
  }
}

TEST_F(FollowedTest, RunsAlongTheRoadAtItsSpeed) {
  food->Go();
  Step(60);
  // The speed is 10 - 0.05 z, so it drops from 7.5 during the second and the food covers about 7.3
  // units.
  EXPECT_NEAR(Z(), 57.3f, 0.2f) << "about 7.4 units per second past the middle";
  EXPECT_EQ(food->PathIndex(), 2);
}

TEST_F(FollowedTest, EscapesPast98PercentOfTheRoad) {
  // At about 5.1 units per second a frame adds less than 0.09, so the first frame stays short of
  // 98 and the next ten pass it.
  food->transform()->SetPosition({0, 0, 97.5f});
  food->SetPathIndex(2);
  food->Go();
  Step();
  EXPECT_TRUE(object);
  Step(10);
  EXPECT_FALSE(object);
  EXPECT_EQ(PlayInfo::result().grabFoods, 0);
}

TEST_F(FollowedTest, IsCaughtByATouchOnlyWhileRunning) {
  Hero* hero = MakeHero();
  food->OnTriggerEnter(ColliderOf(*hero));
  Step();
  EXPECT_TRUE(object) << "disabled: not caught";
  food->Go();
  food->OnTriggerEnter(ColliderOf(*hero));
  // The second touch comes before the object is gone and must not count or vibrate again.
  food->OnTriggerEnter(ColliderOf(*hero));
  Step();
  EXPECT_EQ(PlayInfo::result().grabFoods, 1);
  EXPECT_EQ(vibrator->lengths, std::vector<std::int64_t>{100});
  EXPECT_FALSE(object);
}

}  // namespace
