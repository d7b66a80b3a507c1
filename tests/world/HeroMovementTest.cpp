/*
 * Checks how the hero's body follows the road: it snaps to the first waypoint, runs at a set
 * speed, is drawn back to the road line, takes a corner and stops at the end. The tests go through
 * Hero for the state and through HeroMovement for the body and the waypoint index. One frame is
 * stepped before anything else, because that frame places the body and would undo an earlier
 * position.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "WorldFixture.h"
#include "world/Hero.h"
#include "world/HeroMovement.h"

namespace {

// True when each component differs by less than epsilon; this is not a limit on the distance.
bool Near(glm::vec3 a, glm::vec3 b, float epsilon = 1e-3f) {
  return glm::all(glm::epsilonEqual(a, b, epsilon));
}

// A hero without a floor (no friction brakes it), off the road's start, with a road that runs 20
// units along +z and then 20 units along +x.
class HeroMovementTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    MakePiece({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {10, 0, 20}, {20, 0, 20}});
    hero = MakeHero({5, 3, 5});
    movement = hero->movement.get();
  }

  Hero* hero = nullptr;
  HeroMovement* movement = nullptr;
};

TEST_F(HeroMovementTest, TheFirstFramePutsTheBodyStillOnTheFirstWaypoint) {
  Step();
  EXPECT_TRUE(Near(movement->rigid()->position(), {0, 0, 0}));
  EXPECT_TRUE(Near(movement->rigid()->velocity(), glm::vec3(0)));
  EXPECT_EQ(movement->PathIndex(), 0);
  EXPECT_TRUE(movement->Disabled());
}

TEST_F(HeroMovementTest, TheBodyRunsAtTheMoveSpeedTimesTheSpeedFactorInTheHorizontalPlane) {
  Step();
  hero->Go();
  Step(30);
  EXPECT_NEAR(movement->rigid()->velocity().z, 9, 1e-3f);
  EXPECT_EQ(movement->Direction().y, 0);
  movement->SetSpeedFactor(1.5f);
  // The hero eases the factor towards its destination every frame, so without this line it would
  // drift back from 1.5. The speed is 9 * 1.5 = 13.5.
  hero->destSpeedFactor = 1.5f;
  Step(3);
  EXPECT_NEAR(movement->rigid()->velocity().z, 13.5f, 1e-3f);
}

TEST_F(HeroMovementTest, TheBodyIsPulledBackOntoTheRoadLine) {
  Step();
  movement->rigid()->SetPosition({1, 0, 0});
  hero->Go();
  Step(2);
  const float x = movement->rigid()->position().x;
  EXPECT_LT(x, 1);
  // Even three physics steps of 0.18 would leave x at 0.46, so a value below 0.4 means that the
  // body jumped.
  EXPECT_GT(x, 0.4f) << "at most 0.18 units a physics step";
  Step(30);
  EXPECT_NEAR(movement->rigid()->position().x, 0, 1e-3f);
}

TEST_F(HeroMovementTest, TheHeroFollowsTheTurnToTheEndAndFinishes) {
  Step();
  hero->Go();
  // Six seconds at 9 units per second are 54 units, enough for the 40 units of road.
  Step(6 * 60);
  EXPECT_EQ(hero->State(), Hero::StateMode::Finished);
  EXPECT_EQ(movement->PathIndex(), 4);
  EXPECT_NEAR(movement->rigid()->position().z, 20, 0.2f);
  EXPECT_GT(movement->rigid()->position().x, 19);
  EXPECT_TRUE(Near(movement->transform()->forward(), {1, 0, 0}, 0.05f));
}

TEST_F(HeroMovementTest, ReviveClampsTheWaypointToThePath) {
  Step();
  struct Case {
    int offset;
    int pathIndex;
  };
  // The offset counts from the current waypoint, which carries over between cases: 0 + 2 = 2, then
  // 2 + 10 is held at the last index, 4, and 4 - 7 is held at 0.
  for (const Case& test : {Case{2, 2}, Case{10, 4}, Case{-7, 0}}) {
    movement->Revived(test.offset);
    EXPECT_EQ(movement->PathIndex(), test.pathIndex) << test.offset;
    // The body is put half a unit above the waypoint.
    EXPECT_TRUE(Near(movement->rigid()->position(),
                     Road::path()[test.pathIndex]->position() + glm::vec3(0, 0.5f, 0)));
  }
}

}  // namespace
