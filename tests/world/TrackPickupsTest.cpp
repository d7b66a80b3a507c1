/*
 * Checks what the objects lying on a track do to the run when the hero meets them: gems, keys,
 * dead zones and rulers, plus the steady turning of a spinner. The tests call OnTriggerEnter
 * themselves with the hero's collider, so no test has to move the hero into place. They then step
 * the engine and read the shared PlayInfo counters, the recorded hero states and handles to
 * objects that should be gone.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "TrackFixture.h"
#include "engine/core/PauseToken.h"
#include "world/AutoRotate.h"
#include "world/DeadZone.h"
#include "world/Gem.h"
#include "world/GemBase.h"
#include "world/HeroIllusion.h"
#include "world/ObstacleRuller.h"
#include "world/PhysicsLayer.h"
#include "world/SpawnGem.h"
#include "world/SpawnKey.h"

namespace {

using Oro::PlayInfo;
using State = Hero::StateMode;

// Compares each component within 0.0001, since a direction turned over many frames gathers
// rounding errors.
bool Near(glm::vec3 a, glm::vec3 b) {
  return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// Gem and key templates with a gem trigger below the gem's root.
class TrackPickupsTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    assets.Write("Game/Templates/Gem", R"({"name": "Gem", "components": [{"type": "GemBase"}],
      "children": [{"name": "Trigger", "components": [{"type": "Gem"}]}]})");
    assets.Write("Game/Templates/Key", R"({"name": "Key"})");
    hero = MakeStandingHero();
    // Subscribed before the first step, so the list holds every state the hero reports from then
    // on.
    hero->OnStateChanged.Add(*hero, [this](State state) { changes.push_back(state); });
    Step();
  }

  template <class T>
  T* Make(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }

  Hero* hero = nullptr;
  std::vector<State> changes;
};

TEST_F(TrackPickupsTest, ASpawnedGemCountsOnceIntoTotalAndAvailableAndOnceWhenGrabbed) {
  auto* spawner = Make<SpawnGem>("Spawner");
  Step(2);
  EXPECT_EQ(PlayInfo::result().totalGems, 1);
  EXPECT_EQ(PlayInfo::stats().availableGems, 1);
  ASSERT_EQ(spawner->transform()->childCount(), 1u);
  // Held as a Ref so that it can be tested after the gem is destroyed.
  engine::Ref<engine::GameObject> gem = spawner->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(gem->layer(), PhysicsLayer::Gem);

  Gem* trigger = gem->GetComponentInChildren<Gem>();
  ASSERT_TRUE(trigger);
  // Both touches come before the next step, while the trigger still exists, so the second one must
  // be ignored by the gem itself.
  trigger->OnTriggerEnter(ColliderOf(*hero));
  trigger->OnTriggerEnter(ColliderOf(*hero));
  Step();
  EXPECT_EQ(PlayInfo::result().grabGems, 1);
  EXPECT_EQ(vibrator->lengths, std::vector<std::int64_t>{25});
  EXPECT_FALSE(gem) << "the gem's root goes with it";
}

TEST_F(TrackPickupsTest, AKeyIsPlacedOnlyWhenTheLevelPaysKeysAndVanishesAfterTheTouch) {
  PlayInfo::result().grabGems = 3;
  PlayInfo::result().grabFoods = 1;
  for (int keys : {1, 0}) {
    PlayInfo::level().keys = keys;
    auto* spawner = Make<SpawnKey>("KeySpawner");
    engine::Ref<engine::GameObject> object = spawner->gameObject();
    Step();
    engine::Ref<engine::Transform> key = spawner->Key();
    EXPECT_EQ(static_cast<bool>(key), keys > 0) << keys;

    spawner->OnTriggerEnter(ColliderOf(*hero));
    Step();
    EXPECT_FALSE(object->GetComponent<SpawnKey>()) << keys;
    EXPECT_EQ(PlayInfo::level().keys, keys) << "the level still pays its keys at its end";
    if (!key) continue;
    // 60 default steps make one second, so with the step after the touch this is 37/60, about 0.62
    // s. The 12 further steps reach 0.82 s, past the 0.7 s limit.
    Step(36);
    EXPECT_TRUE(key) << "the key stays 0.7 s";
    Step(12);
    EXPECT_FALSE(key);
  }
  EXPECT_EQ(PlayInfo::result().grabGems, 3) << "a key is no gem";
  EXPECT_EQ(PlayInfo::result().grabFoods, 1);
}

TEST_F(TrackPickupsTest, ADeadZoneLosesTheRunOnceAndSwitchesTheIllusionOff) {
  auto* illusion = Make<HeroIllusion>("Illusion");
  PlayGround::heroIllusion() = illusion;
  auto* zone = Make<DeadZone>("DeadZone");
  // The object outlives its DeadZone component, so the handle can show that only the component
  // went.
  engine::Ref<engine::GameObject> object = zone->gameObject();
  zone->OnTriggerEnter(ColliderOf(*hero));
  zone->OnTriggerEnter(ColliderOf(*hero));
  Step();
  EXPECT_EQ(changes, std::vector<State>{State::Losing});
  EXPECT_FALSE(illusion->gameObject()->activeSelf());
  EXPECT_FALSE(object->GetComponent<DeadZone>());
}

TEST_F(TrackPickupsTest, ARulerHidesTheIllusionAndCountsAComboStepOnEveryEntryWhenAsked) {
  PlayInfo::level().comboCount = 10;
  auto* illusion = Make<HeroIllusion>("Illusion");
  PlayGround::heroIllusion() = illusion;
  auto* counting = Make<ObstacleRuller>("Ruler");
  auto* silent = Make<ObstacleRuller>("SilentRuler");
  silent->addCombo = false;
  Step();

  illusion->visibled = true;
  counting->OnTriggerEnter(ColliderOf(*hero));
  EXPECT_FALSE(illusion->visibled);
  EXPECT_EQ(illusion->transform()->parent(), hero->transform());
  // Two entries into the counting ruler give 2; the silent one adds nothing.
  counting->OnTriggerEnter(ColliderOf(*hero));
  silent->OnTriggerEnter(ColliderOf(*hero));
  EXPECT_EQ(PlayInfo::result().combo, 2);
}

TEST_F(TrackPickupsTest, AutoRotateTurnsByItsRotationPerSecondOfGameTime) {
  auto* spinner = Make<AutoRotate>("Spinner");
  spinner->rotation = {0, 90, 0};
  Step(60);
  // A quarter turn about y after one second takes forward from +z to +x.
  EXPECT_TRUE(Near(spinner->transform()->forward(), {1, 0, 0}));
  // Ten frames of 0.1 s are one more second, which completes the half turn to -z.
  Step(10, 0.1);
  EXPECT_TRUE(Near(spinner->transform()->forward(), {0, 0, -1})) << "whatever the frame time";
  engine::PauseToken pause;
  pause.Hold();
  // Without the pause this second would turn it on to -x.
  Step(60);
  EXPECT_TRUE(Near(spinner->transform()->forward(), {0, 0, -1})) << "still while paused";
}

}  // namespace
