/*
 * Runs a hero into an obstacle and checks what becomes of both, depending on the level number and
 * on immortality. The level number is set before the hero starts; RunIntoObstacle then steps the
 * world up to the frame of the first knock-back, and the test inspects the object from there. The
 * last test leaves the hero standing and checks the material swap across the shared obstacle list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TrackFixture.h"
#include "engine/physics/Rigidbody.h"
#include "world/Factory.h"
#include "world/Obstacle.h"

namespace {

using State = Hero::StateMode;

// A hero running along a straight road of 100 units towards an obstacle 4 units ahead.
class ObstacleTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    MakeFloor();
    MakePiece({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    hero = MakeHero();
    hero->OnStateChanged.Add(*hero, [this](State state) { changes.push_back(state); });
    obstacle = MakeObstacle({0, 0.5f, 4});
    object = obstacle->gameObject();
    Step();
  }

  // Runs until the first knock-back; false when it does not come within two seconds.
  bool RunIntoObstacle() {
    hero->Go();
    for (int frame = 0; frame < 120; ++frame) {
      Step();
      // Returns on the very frame of the knock-back, so callers see the obstacle just as the hit
      // left it.
      if (hero->State() == State::Impulsed) return true;
    }
    return false;
  }

  int Impulses() const {
    return static_cast<int>(std::count(changes.begin(), changes.end(), State::Impulsed));
  }

  Hero* hero = nullptr;
  Obstacle* obstacle = nullptr;
  // Turns false once the object is destroyed, which is how the tests notice that an obstacle is
  // gone.
  engine::Ref<engine::GameObject> object;
  std::vector<State> changes;
};

TEST_F(ObstacleTest, TakesTheObstacleLayerAndJoinsTheList) {
  EXPECT_EQ(object->layer(), Obstacle::kLayer);
  EXPECT_EQ(Targets(Obstacle::all()), std::vector<Obstacle*>{obstacle});
  engine::DestroyImmediate(object.get());
  EXPECT_TRUE(Obstacle::all().empty());
}

TEST_F(ObstacleTest, OnLevelOneTheTouchedObstacleStaysInPlace) {
  Oro::PlayInfo::level().number = 1;
  ASSERT_TRUE(RunIntoObstacle());
  // Five seconds outlast the four after which a knocked-away obstacle disappears, as the next test
  // shows.
  Step(5 * 60);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->layer(), Obstacle::kLayer);
  EXPECT_TRUE(object->GetComponent<Obstacle>());
  EXPECT_FALSE(object->GetComponent<engine::Rigidbody>());
  EXPECT_EQ(object->transform()->position(), glm::vec3(0, 0.5f, 4));
}

TEST_F(ObstacleTest, FromLevelTwoTheObstacleFliesOffAndIsGoneFourSecondsLater) {
  Oro::PlayInfo::level().number = 2;
  ASSERT_TRUE(RunIntoObstacle());
  EXPECT_EQ(object->layer(), Obstacle::kKnockedAwayLayer);
  const auto* body = object->GetComponent<engine::Rigidbody>();
  ASSERT_TRUE(body);
  EXPECT_FLOAT_EQ(body->mass(), 10);
  EXPECT_FLOAT_EQ(body->drag(), 2);
  EXPECT_FLOAT_EQ(body->angularDrag(), 0.5f);
  EXPECT_TRUE(Obstacle::all().empty());
  // The hit itself changes the layer, adds the body and empties the list, but the Obstacle
  // component is gone only after a further frame.
  Step();
  EXPECT_FALSE(object->GetComponent<Obstacle>());

  Step(60);
  EXPECT_GT(object->transform()->position().z, 4.5f) << "pushed the way the hero ran";
  // With the 61 frames before, this makes 231, or 3.85 s; the 12 after it bring 243, or 4.05 s,
  // just past the four-second mark.
  Step(170);
  EXPECT_TRUE(object) << "still there 3.9 s after the hit";
  Step(12);
  EXPECT_FALSE(object);
}

TEST_F(ObstacleTest, AKnockedAwayObstacleNeverKnocksTheHeroBackAgain) {
  Oro::PlayInfo::level().number = 2;
  ASSERT_TRUE(RunIntoObstacle());
  // Long enough for the one-second knock-back and a second run over the place of the hit.
  Step(4 * 60);
  EXPECT_EQ(Impulses(), 1);
}

TEST_F(ObstacleTest, AnImmortalHeroIsNotKnockedBackButTheObstacleStillFlies) {
  Oro::PlayInfo::level().number = 2;
  MakeImortal(*hero);
  // RunIntoObstacle would report false here, since it waits for a knock-back that an immortal hero
  // does not get.
  hero->Go();
  Step(60);
  EXPECT_EQ(Impulses(), 0);
  EXPECT_EQ(object->layer(), Obstacle::kKnockedAwayLayer);
}

TEST_F(ObstacleTest, DeactivationSwapsEveryListedObstacleToTheSharedMaterialAndBack) {
  auto deactivated = engine::Material::Create(engine::Material::Shader::Unlit);
  Oro::Factory::Materials().deactivated = deactivated;
  Obstacle* second = MakeObstacle({0, 0.5f, 20});
  Obstacle* knocked = MakeObstacle({0, 0.5f, 40});
  Step();
  auto rendererOf = [](Obstacle* which) {
    return which->gameObject()->GetComponentInChildren<engine::Renderer>();
  };
  const auto own = rendererOf(obstacle)->sharedMaterial();
  const auto secondOwn = rendererOf(second)->sharedMaterial();
  const auto knockedOwn = rendererOf(knocked)->sharedMaterial();
  // Takes the third obstacle off the list without any contact. No frame follows, so the swap has
  // to go by the list and not by which objects still exist.
  knocked->Hit(glm::vec3(0));
  engine::Renderer* knockedRenderer = rendererOf(knocked);

  Obstacle::SetAllDeactivate(true);
  EXPECT_EQ(rendererOf(obstacle)->sharedMaterial(), deactivated);
  EXPECT_EQ(rendererOf(second)->sharedMaterial(), deactivated);
  EXPECT_EQ(knockedRenderer->sharedMaterial(), knockedOwn) << "knocked away: no longer listed";

  Obstacle::SetAllDeactivate(false);
  // Each obstacle has a material of its own, so a mix-up while restoring would show.
  EXPECT_EQ(rendererOf(obstacle)->sharedMaterial(), own);
  EXPECT_EQ(rendererOf(second)->sharedMaterial(), secondOwn);
}

}  // namespace
