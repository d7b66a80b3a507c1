/*
 * Checks how active road pieces join into the one static path and how seekers measure and follow
 * it. MakePiece switches a piece on only once its chain is filled, and the piece then attaches
 * itself to the end of the path, so the order of creation is the order along the road. A seeker
 * holds an index into that path, and its distance, progress and direction are all derived from it.
 * Pieces must therefore be laid before a seeker is made or stepped.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "WorldFixture.h"
#include "world/Road.h"
#include "world/RoadSeeker.h"

namespace {

bool Near(glm::vec3 a, glm::vec3 b) {
  return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// A seeker whose waypoint index the test can set.
class TestSeeker : public RoadSeeker {
 public:
  // Lets a test start a seeker midway along the path without walking it there.
  void SetPathIndex(int index) { pathIndex = index; }
};

// The three pieces stay null until LayThreePieces() runs; tests that lay a road of their own leave
// them unused.
class RoadTest : public WorldFixture {
 protected:
  // Three pieces of 3, 4 and 2 waypoints; the first turns right at its end.
  void LayThreePieces() {
    first = MakePiece({{0, 0, 2}, {0, 0, 4}, {0, 0, 6}}, {0, 0, 90});
    second = MakePiece({{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}});
    third = MakePiece({{0, 0, 5}, {0, 0, 10}});
  }

  TestSeeker* MakeSeeker(glm::vec3 position, int pathIndex, bool disabled) {
    auto* seeker = engine::GameObject::Create("Seeker")->AddComponent<TestSeeker>();
    seeker->transform()->SetPosition(position);
    seeker->SetPathIndex(pathIndex);
    seeker->SetDisabled(disabled);
    return seeker;
  }

  engine::GameObject* first = nullptr;
  engine::GameObject* second = nullptr;
  engine::GameObject* third = nullptr;
};

TEST_F(RoadTest, PiecesJoinEndToEndInTheWayTheLastWaypointFaces) {
  LayThreePieces();
  // 3 + 4 + 2 waypoints: the first piece holds the indices 0 to 2, the second 3 to 6 and the third
  // 7 and 8.
  ASSERT_EQ(Road::path().size(), 9u);
  EXPECT_EQ(Road::path()[2], first->GetComponent<Road>()->End());
  EXPECT_EQ(Road::path()[3]->parent(), second->transform());
  EXPECT_EQ(Road::path()[7]->parent(), third->transform());

  // The second piece starts at the first one's end (0, 0, 6) and faces +x after the 90 degree
  // turn, so its local z becomes world x. Its last waypoint at z = 4 puts the third piece at x =
  // 4, whose own z = 10 then lands at x = 14.
  EXPECT_TRUE(Near(second->transform()->position(), {0, 0, 6}));
  EXPECT_TRUE(Near(second->transform()->forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(Road::path()[3]->position(), {1, 0, 6}));
  EXPECT_TRUE(Near(third->transform()->position(), {4, 0, 6}));
  EXPECT_TRUE(Near(Road::path()[8]->position(), {14, 0, 6}));
}

TEST_F(RoadTest, AnInactivePieceLeavesThePathAndTheOthersKeepTheirOrder) {
  LayThreePieces();
  const std::vector<engine::Transform*> before = Targets(Road::path());
  second->SetActive(false);
  // The indices 3 to 6 belonged to the second piece and drop out.
  const std::vector<engine::Transform*> expected{before[0], before[1], before[2], before[7],
                                                 before[8]};
  EXPECT_EQ(Targets(Road::path()), expected);
  engine::Destroy(third);
  Step();
  EXPECT_EQ(Road::path().size(), 3u);
}

TEST_F(RoadTest, EndIsTheLastWaypointOrNone) {
  LayThreePieces();
  EXPECT_EQ(third->GetComponent<Road>()->End(), Road::path().back());
  // A piece with an empty chain has no end and must not read past it.
  EXPECT_EQ(MakePiece({})->GetComponent<Road>()->End(), nullptr);
}

TEST_F(RoadTest, GetDistanceSumsTheRestOfThePath) {
  MakePiece({{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 13}});
  // The legs are 3, 4 and 10 long, so 17 are left from the first waypoint and 14 from the second.
  // The last index and one past the end both give 0.
  EXPECT_FLOAT_EQ(Road::GetDistance(0), 17);
  EXPECT_FLOAT_EQ(Road::GetDistance(1), 14);
  EXPECT_FLOAT_EQ(Road::GetDistance(3), 0);
  EXPECT_FLOAT_EQ(Road::GetDistance(7), 0);
}

TEST_F(RoadTest, DistanceAndProgressMeasureWhatIsLeft) {
  MakePiece({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
  struct Case {
    glm::vec3 position;
    int pathIndex;
    float distance;
    float progress;
  };
  // Distance is the straight line to the current waypoint plus the path beyond it, and progress is
  // 1 - distance / 20. From (3, 0, 10) to the last waypoint it is sqrt(9 + 100) = 10.4403, so
  // progress is 0.478. A seeker behind the start has 22 left and gets -0.1, so progress is not
  // clamped at 0.
  const Case cases[] = {
      {{0, 0, 0}, 0, 20, 0},      {{0, 0, 5}, 1, 15, 0.25f},         {{0, 0, 20}, 2, 0, 1},
      {{0, 0, -2}, 0, 22, -0.1f}, {{3, 0, 10}, 2, 10.4403f, 0.478f},
  };
  for (const Case& test : cases) {
    TestSeeker* seeker = MakeSeeker(test.position, test.pathIndex, true);
    EXPECT_NEAR(seeker->Distance(), test.distance, 1e-3f) << test.position.z;
    EXPECT_NEAR(seeker->Progress(), test.progress, 1e-3f) << test.position.z;
    EXPECT_TRUE(
        Near(seeker->Direction(), Road::path()[test.pathIndex]->position() - test.position));
  }
}

TEST_F(RoadTest, ASeekerAdvancesOneWaypointAFrameAndNeverPassesTheLast) {
  MakePiece({{0, 0, 0}, {0, 0, 0.2f}, {0, 0, 0.4f}});
  // The seeker is 0.1 from both of the first two waypoints, so only the limit of one advance a
  // frame holds it at index 1 after the first step.
  TestSeeker* seeker = MakeSeeker({0, 0, 0.1f}, 0, false);
  Step();
  EXPECT_EQ(seeker->PathIndex(), 1);
  Step(30);
  EXPECT_EQ(seeker->PathIndex(), 2);
  EXPECT_TRUE(Near(seeker->Destination(), {0, 0, 0.4f}));
}

TEST_F(RoadTest, ASeekerTurnsTowardsItsWaypointAtTheTurnSpeed) {
  MakePiece({{10, 0, 0}});
  TestSeeker* seeker = MakeSeeker({0, 0, 0}, 0, false);
  Step();
  // One frame moves the forward axis 6/60 of a unit along the line to +x.
  const glm::vec3 expected =
      glm::normalize(glm::vec3(0, 0, 1) + 0.1f * glm::normalize(glm::vec3(1, 0, -1)));
  EXPECT_TRUE(Near(seeker->transform()->forward(), expected));
  // A quarter turn at about 0.1 a frame takes some 16 frames, so 60 are ample.
  Step(60);
  EXPECT_TRUE(Near(seeker->transform()->forward(), {1, 0, 0}));
}

TEST_F(RoadTest, ADisabledSeekerNeitherAdvancesNorTurns) {
  MakePiece({{5, 0, 0}, {10, 0, 0}});
  // It stands right on its first waypoint, where an enabled seeker would advance at once.
  TestSeeker* seeker = MakeSeeker({5, 0, 0}, 0, true);
  Step(120);
  EXPECT_EQ(seeker->PathIndex(), 0);
  EXPECT_TRUE(Near(seeker->transform()->forward(), {0, 0, 1}));
}

}  // namespace
