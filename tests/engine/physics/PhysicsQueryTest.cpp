/*
 * Checks box casts and raycasts against boxes placed along the z axis. The shared fixture lines up
 * boxes on different layers and steps once before the queries; the casts then vary in mask, reach
 * and target. Expected distances follow from geometry: a cast box stops when its front face
 * touches a collider's near face, so its own half extent is subtracted, while a ray runs up to the
 * face itself.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>
#include "PhysicsFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;

namespace {

// Turns a layer number from 0 to 31 into a mask bit; several are joined with |, as in Layer(12) |
// Layer(9).
constexpr std::uint32_t Layer(int layer) {
  return 1u << layer;
}

struct CastCase {
  const char* name;
  std::uint32_t mask;
  float maxDistance;
  const char* expected;  // null: no hit
  float distance;
};

// Boxes along +z: a trigger on layer 12 at z 8, a solid on layer 11 at z 5, a solid on
// layer 9 at z 12, and a solid on layer 11 around the start.
class BoxCastTest : public PhysicsTest, public ::testing::WithParamInterface<CastCase> {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    StaticBox("target", {0, 0, 8}, {2, 2, 1}, 12, true);
    StaticBox("obstacle", {0, 0, 5}, {2, 2, 1}, 11);
    hero = StaticBox("hero", {0, 0, 12}, {2, 2, 1}, 9);
    underfoot = StaticBox("underfoot", {0, 0, 0}, {2, 2, 2}, 11);
    StepPhysics();
  }

  engine::BoxCollider* hero = nullptr;
  engine::BoxCollider* underfoot = nullptr;
};

TEST_P(BoxCastTest, FindsTheNearestColliderOnTheAskedLayers) {
  const CastCase& cast = GetParam();
  // The quaternion is built with w first, so 1, 0, 0, 0 means no rotation.
  const RaycastHit hit = Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1},
                                          glm::quat(1, 0, 0, 0), cast.maxDistance, cast.mask);
  if (!cast.expected) {
    EXPECT_FALSE(hit);
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name(), cast.expected);
  EXPECT_NEAR(hit.distance, cast.distance, 1e-2f);
  // The distance is how far the box's centre travelled; the contact lies half a unit further, on
  // the collider's near face. For the obstacle that is 4.0 + 0.5 = 4.5.
  EXPECT_NEAR(hit.point.z, cast.distance + 0.5f, 1e-2f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

// The obstacle's near face is at 5 - 0.5 = 4.5, and the cast box reaches it after 4.5 - 0.5 = 4.0.
// The target follows at 7.0, so a reach of 6.9 just misses it. With every layer asked for, the box
// around the start is not reported although it is nearest.
INSTANTIATE_TEST_SUITE_P(
    Casts, BoxCastTest,
    ::testing::Values(CastCase{"everything", Physics::kAllLayers, 100, "obstacle", 4.0f},
                      CastCase{"targets", Layer(12), 100, "target", 7.0f},
                      CastCase{"hero", Layer(9), 100, "hero", 11.0f},
                      CastCase{"targetsAndHero", Layer(12) | Layer(9), 100, "target", 7.0f},
                      CastCase{"outOfReach", Layer(12), 6.9f, nullptr, 0},
                      CastCase{"noLayer", Layer(3), 100, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> NamesOf(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> names;
  for (const RaycastHit& hit : hits) names.push_back(hit.collider->gameObject()->name());
  return names;
}

TEST_F(BoxCastTest, CastsOfEveryHitListThemNearestFirstOnTheAskedLayers) {
  // Starts with three blank hits to show that the call replaces the contents instead of appending
  // to them.
  std::vector<RaycastHit> hits(3);
  Physics::BoxCastAll({0, 0, 0}, glm::vec3(0.5f), {0, 0, 1}, {1, 0, 0, 0}, 100, Physics::kAllLayers,
                      hits);
  EXPECT_EQ(NamesOf(hits), (std::vector<std::string>{"obstacle", "target", "hero"}));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NEAR(hits[1].distance, 7.0f, 1e-2f);
  EXPECT_NEAR(hits[1].normal.z, -1.0f, 1e-3f);

  // The hero is met only at 11.0, beyond the reach of 10, and the list must shrink to the single
  // target.
  Physics::BoxCastAll({0, 0, 0}, glm::vec3(0.5f), {0, 0, 1}, {1, 0, 0, 0}, 10, Layer(12) | Layer(9),
                      hits);
  EXPECT_EQ(NamesOf(hits), std::vector<std::string>{"target"});

  Physics::RaycastAll({0, 0, -0.5f}, {0, 0, 1}, 100, Layer(12) | Layer(9), hits);
  EXPECT_EQ(NamesOf(hits), (std::vector<std::string>{"target", "hero"}));
  ASSERT_EQ(hits.size(), 2u);
  // The ray starts at -0.5 and meets the hero's near face at 11.5, which makes 12.0.
  EXPECT_NEAR(hits[1].distance, 12.0f, 1e-2f);
  EXPECT_NEAR(hits[1].point.z, 11.5f, 1e-2f);
}

TEST_F(BoxCastTest, CastAgainstOneColliderSeesThroughTheOthers) {
  const RaycastHit hit =
      Physics::BoxCastAgainst(*hero, {0, 0, 0}, glm::vec3(0.5f), {0, 0, 1}, {1, 0, 0, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, hero);
  EXPECT_NEAR(hit.distance, 11.0f, 1e-2f);
  // 10.9 falls short of the 11.0 found above.
  EXPECT_FALSE(
      Physics::BoxCastAgainst(*hero, {0, 0, 0}, glm::vec3(0.5f), {0, 0, 1}, {1, 0, 0, 0}, 10.9f));
  // Shifted to x 3, the cast box covers 2.5 to 3.5 and passes beside the hero, which ends at x 1.
  EXPECT_FALSE(
      Physics::BoxCastAgainst(*hero, {3, 0, 0}, glm::vec3(0.5f), {0, 0, 1}, {1, 0, 0, 0}, 100));
  // The box already holds the collider around the start: not met, as in BoxCast.
  EXPECT_FALSE(Physics::BoxCastAgainst(*underfoot, {0, 0, 0}, glm::vec3(0.5f), {0, 0, 1},
                                       {1, 0, 0, 0}, 100));
}

TEST_F(PhysicsTest, BoxCastTurnsTheBoxByItsOrientation) {
  StaticBox("aside", {1.5f, 0, 5}, {1, 1, 1});
  StepPhysics();
  // Half extents: unturned, the box covers x -2 to 2 and meets the box at x 1 to 2 after 4.5 - 0.1
  // = 4.4. The quarter turn about y lays the long side along z, leaving 0.1 to each side, so it
  // passes by.
  const glm::vec3 wide(2, 0.1f, 0.1f);
  const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  const RaycastHit flat = Physics::BoxCast({0, 0, 0}, wide, {0, 0, 1}, glm::quat(1, 0, 0, 0), 20);
  const RaycastHit turned = Physics::BoxCast({0, 0, 0}, wide, {0, 0, 1}, quarterTurn, 20);
  ASSERT_TRUE(flat);
  EXPECT_NEAR(flat.distance, 4.4f, 1e-2f);
  EXPECT_FALSE(turned);
}

TEST_F(PhysicsTest, BoxCastAndRaycastSeeLayerChangesAtOnce) {
  auto* box = StaticBox("box", {0, 0, 5}, {1, 1, 1}, 11);
  StepPhysics();
  // No step follows the layer change, so the queries must see it without one.
  box->gameObject()->SetLayer(15);
  EXPECT_FALSE(
      Physics::BoxCast({0, 0, 0}, glm::vec3(0.5f), {0, 0, 1}, {1, 0, 0, 0}, 20, Layer(11)));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20, Layer(11)));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20, Layer(15)));
}

TEST_F(PhysicsTest, RaycastReportsPointNormalAndTheBodyOfAChildCollider) {
  GameObject* hero = GameObject::Create("hero");
  hero->transform()->SetPosition({0, 0, 6});
  hero->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  GameObject* visual = GameObject::Create("visual", hero->transform());
  auto* collider = visual->AddComponent<engine::BoxCollider>();
  StepPhysics();

  // The direction has length 2, yet the distance is still 5.5 world units: the near face of a unit
  // box at z 6. The length of the direction must not scale the result.
  const RaycastHit hit = Physics::Raycast({0, 0, 0}, {0, 0, 2});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 5.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit.collider, collider);
  EXPECT_EQ(hit.rigidbody, hero->GetComponent<engine::Rigidbody>());
  // The hit names the child's collider, but its transform is that of the object carrying the body.
  EXPECT_EQ(hit.transform, hero->transform());
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5.4f));
  // A direction of zero length gives no hit.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
}

}  // namespace
