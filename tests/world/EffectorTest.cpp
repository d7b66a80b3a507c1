/*
 * Tests when an Effector fires on contact with the hero and what firing does: vibration, a grenade
 * blast and a particle burst. Contacts are made by calling OnTriggerEnter directly with a
 * collider, followed by a frame in which the fired effector disappears. Touch wraps that sequence
 * and judges it by the lengths the fixture's vibrator records. The hero, the vibration setting and
 * the illusions' colour are state the tests change, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "TrackFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "world/Effector.h"
#include "world/HeroIllusion.h"

namespace {

using Trig = Effector::TrigType;
using Vibr = Effector::VibrType;

class EffectorTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    // The knocked-away spread is random: a fixed seed, whatever the cases before have drawn.
    engine::Random::InitState(1);
    hero = MakeStandingHero();
    Step();
  }
  void TearDown() override {
    // Color returns a reference to shared state, so a colour set by one test would otherwise carry
    // over into the next.
    HeroIllusion::Color() = glm::vec4(1);
    TrackFixture::TearDown();
  }

  Effector* MakeEffector(Trig trigType, engine::Transform* parent = nullptr) {
    auto* effector = engine::GameObject::Create("Effector", parent)->AddComponent<Effector>();
    effector->trigType = trigType;
    return effector;
  }

  // Touches the effector and lets the frame end; true when it fired (and removed itself).
  bool Touch(Effector& effector) {
    // The component may be gone after the step, so the object is held through a Ref and the
    // effector parameter must not be used past that point.
    engine::Ref<engine::GameObject> object = effector.gameObject();
    const size_t before = vibrator->lengths.size();
    effector.OnTriggerEnter(ColliderOf(*hero));
    Step();
    // Firing is recognised by a new vibration, so Touch works only while the vibration setting is
    // on. The check below confirms it independently by the component's removal.
    const bool fired = vibrator->lengths.size() > before;
    EXPECT_EQ(fired, object->GetComponent<Effector>() == nullptr);
    return fired;
  }

  Hero* hero = nullptr;
};

TEST_F(EffectorTest, TheTriggerTypeDecidesWhetherItFiresForAMortalOrImmortalHero) {
  struct Case {
    Trig trigType;
    bool imortal;
    bool fires;
  };
  const Case cases[] = {{Trig::Both, false, true},   {Trig::Both, true, true},
                        {Trig::Normal, false, true}, {Trig::Normal, true, false},
                        {Trig::Fever, false, false}, {Trig::Fever, true, true}};
  Effector* forMortal[std::size(cases)];
  for (size_t i = 0; i < std::size(cases); ++i) forMortal[i] = MakeEffector(cases[i].trigType);
  // The mortal cases have to come first, as the hero is not made mortal again within this test.
  for (size_t i = 0; i < std::size(cases); ++i) {
    if (!cases[i].imortal) {
      EXPECT_EQ(Touch(*forMortal[i]), cases[i].fires) << i;
    }
  }
  MakeImortal(*hero);
  ASSERT_TRUE(hero->IsImortal());
  for (size_t i = 0; i < std::size(cases); ++i) {
    if (cases[i].imortal) {
      EXPECT_EQ(Touch(*MakeEffector(cases[i].trigType)), cases[i].fires) << i;
    }
  }
}

TEST_F(EffectorTest, AFeverEffectorStaysArmedUntilTheHeroIsImmortal) {
  Effector* fever = MakeEffector(Trig::Fever);
  EXPECT_FALSE(Touch(*fever));
  // A contact that does not fire must leave the effector in place, so it is touched twice before
  // the hero changes.
  EXPECT_FALSE(Touch(*fever));
  MakeImortal(*hero);
  EXPECT_TRUE(Touch(*fever));
}

TEST_F(EffectorTest, FiresOnceOnlyForTheHeroLayer) {
  Effector* effector = MakeEffector(Trig::Both);
  auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<engine::BoxCollider>();
  effector->OnTriggerEnter(*stranger);
  Step();
  EXPECT_TRUE(vibrator->lengths.empty());
  effector->OnTriggerEnter(ColliderOf(*hero));
  // Both contacts fall in the same frame, before the step in which the removal is seen. The
  // effector itself has to ignore the second one.
  effector->OnTriggerEnter(ColliderOf(*hero));
  Step();
  EXPECT_EQ(vibrator->lengths.size(), 1u);
}

TEST_F(EffectorTest, VibrationLengthFollowsItsTypeWhileTheSettingAllowsIt) {
  struct Case {
    Vibr type;
    std::int64_t milliseconds;
  };
  // Even None gives a short pulse of 25 ms; silence comes from the setting alone.
  for (const Case& test : {Case{Vibr::None, 25}, Case{Vibr::Low, 50}, Case{Vibr::Normal, 100},
                           Case{Vibr::High, 200}}) {
    Effector* effector = MakeEffector(Trig::Both);
    effector->vibration = test.type;
    // Drops the previous case's length, so the vector compared below holds just this one.
    vibrator->lengths.clear();
    Touch(*effector);
    EXPECT_EQ(vibrator->lengths, std::vector<std::int64_t>{test.milliseconds});
  }
  Settings::SetVibration(false);
  // Touch cannot be used here because it takes a missing vibration for not having fired. The Ref
  // to the object allows the removal to be checked instead.
  engine::Ref<engine::GameObject> silent = MakeEffector(Trig::Both)->gameObject();
  vibrator->lengths.clear();
  silent->GetComponent<Effector>()->OnTriggerEnter(ColliderOf(*hero));
  Step();
  EXPECT_TRUE(vibrator->lengths.empty());
  EXPECT_FALSE(silent->GetComponent<Effector>()) << "fires without vibrating";
}

TEST_F(EffectorTest, TheGrenadeKnocksAwayTheObstaclesOfItsOwnRoadPieceOnly) {
  engine::GameObject* own = MakePiece({{0, 0, 10}});
  engine::GameObject* next = MakePiece({{0, 0, 10}});
  // Puts the effector and one obstacle a level below the piece, while the other obstacle hangs
  // directly on it. Reaching both means searching the whole piece, not just the effector's own
  // parent.
  auto* block = engine::GameObject::Create("Block", own->transform());
  block->transform()->SetPosition({0, 0, 5});
  Obstacle* near = MakeObstacle({0, 0, 8}, block->transform());
  Obstacle* far = MakeObstacle({0, 0, 1}, own->transform());
  Obstacle* other = MakeObstacle({0, 0, 14}, next->transform());
  engine::Ref<engine::GameObject> nearObject = near->gameObject();
  engine::Ref<engine::GameObject> farObject = far->gameObject();
  engine::Ref<engine::GameObject> otherObject = other->gameObject();
  Effector* effector = MakeEffector(Trig::Both, block->transform());
  effector->transform()->SetPosition({0, 0, 5});
  effector->grenade = true;
  Step();

  ASSERT_TRUE(Touch(*effector));
  EXPECT_EQ(nearObject->layer(), Obstacle::kKnockedAwayLayer);
  EXPECT_EQ(farObject->layer(), Obstacle::kKnockedAwayLayer);
  EXPECT_EQ(otherObject->layer(), Obstacle::kLayer);
  // Obstacles that were knocked away also leave the list of active ones.
  EXPECT_EQ(Targets(Obstacle::all()), std::vector<Obstacle*>{other});
  const glm::vec3 blast = nearObject->GetComponent<engine::Rigidbody>()->velocity();
  EXPECT_GT(blast.z, 6.0f) << "3 units away: 7 units per second away from the blast, +-1";
}

TEST_F(EffectorTest, ItsParticleMovesToThePlaygroundInTheIllusionsColour) {
  HeroIllusion::Color() = {1, 0, 0, 1};
  Effector* effector = MakeEffector(Trig::Both);
  effector->transform()->SetPosition({2, 3, 4});
  auto* particle = engine::GameObject::Create("Burst", effector->transform())
                       ->AddComponent<engine::ParticleSystem>();
  particle->transform()->SetLocalPosition({0, 1, 0});
  particle->main.loop = false;
  particle->main.duration = 0.5f;
  // Green with an alpha of 0.25, so the result shows that red, green and blue are taken from the
  // illusions while the alpha stays the particle's own.
  particle->main.startColor = glm::vec4(0, 1, 0, 0.25f);
  // Stopped beforehand, so that playing afterwards can only come from the effector.
  particle->Stop();
  effector->particle = particle;
  engine::Ref<engine::GameObject> burst = particle->gameObject();

  ASSERT_TRUE(Touch(*effector));
  EXPECT_EQ(burst->transform()->parent(), PlayGround::Instance().transform());
  // The world position must survive the change of parent: (2, 3, 4) plus the local (0, 1, 0) is
  // (2, 4, 4). The small tolerance allows for rounding in that conversion.
  EXPECT_TRUE(
      glm::all(glm::epsilonEqual(burst->transform()->position(), glm::vec3(2, 4, 4), 1e-4f)));
  EXPECT_EQ(particle->main.startColor.color(), glm::vec4(1, 0, 0, 0.25f));
  EXPECT_TRUE(particle->isPlaying());
  // 35 frames are 0.58 s, just past the duration of 0.5 s.
  Step(35);
  EXPECT_FALSE(burst) << "a one-cycle particle is destroyed after its duration";
}

}  // namespace
