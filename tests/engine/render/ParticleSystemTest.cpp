/*
 * Checks emission, motion, lifetime, shapes and quad output of ParticleSystem, by stepping the
 * engine or by emitting directly. The expected values rest on a step of 1/60 second, so step
 * counts in the tests stand for times. Tests built on MakeSystem start from a stopped system with
 * a rate of zero, then call Play for timed emission or Emit for an exact count. Emit adds its
 * particles at once, without a Step, which lets tests inspect them as they were born. The prefab
 * test builds its system from JSON instead.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AssetFolder.h"
#include "EngineTest.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed seed repeats the same random start values in each run, so the checks on ranges and
    // spread can't pass once and fail the next time.
    engine::Random::InitState(7);
  }

  // A stopped system that emits only what a test asks for, with long-lived particles.
  ParticleSystem* MakeSystem(const char* name = "Sparks", engine::Transform* parent = nullptr) {
    auto* system = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    system->Stop(false);
    // Ten seconds outlasts the steps of the tests that keep this value, so no particle dies while
    // they count.
    system->main.startLifetime = 10;
    system->main.startSpeed = 0;
    system->emission.rateOverTime = 0;
    return system;
  }
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountOncePerCycle) {
  ParticleSystem* system = MakeSystem();
  system->main.loop = true;
  system->main.duration = 0.5f;
  // Burst times are seconds within a cycle, and a cycle of 0.5 s takes 30 steps.
  system->emission.bursts = {{0.0f, 12}, {0.25f, 5}};
  system->Play();
  Step();
  EXPECT_EQ(system->particleCount(), 12u);
  // 15 steps so far, about 0.25 s, and the second burst is still to come. Two steps later it has
  // fired: 12 + 5 = 17.
  Step(14);
  EXPECT_EQ(system->particleCount(), 12u);
  Step(2);
  EXPECT_EQ(system->particleCount(), 17u);
  // Step 32 lies past the end of the first cycle, so the burst at 0 has fired again, 17 + 12 = 29,
  // while the one at 0.25 isn't due yet.
  Step(15);
  EXPECT_EQ(system->particleCount(), 29u);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsWhatLives) {
  ParticleSystem* system = MakeSystem();
  system->main.maxParticles = 20;
  // Emit fills up to the cap of 20, and the other 30 aren't added.
  system->Emit(50);
  EXPECT_EQ(system->particleCount(), 20u);
}

TEST_F(ParticleSystemTest, RateEmitsOverTime) {
  ParticleSystem* system = MakeSystem();
  system->emission.rateOverTime = 30;
  system->Play();
  Step(60);
  // 30 per second for 60 steps, or one second. The tolerance of one allows for rounding as
  // fractions of a particle add up.
  EXPECT_NEAR(static_cast<double>(system->particleCount()), 30.0, 1.0);
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsAfterItsDuration) {
  ParticleSystem* once = MakeSystem("Once");
  ParticleSystem* looping = MakeSystem("Looping");
  for (ParticleSystem* system : {once, looping}) {
    system->main.duration = 1;
    system->main.startLifetime = 0.5f;
    system->emission.rateOverTime = 20;
    system->Play();
  }
  // Set after Play, so the flag has to take effect on a running system. The other system keeps the
  // default, which is to loop.
  once->main.loop = false;
  // 0.9 s, still inside the duration of 1 s.
  Step(54);
  EXPECT_TRUE(once->isEmitting());
  // 1.1 s: emission is over, but particles born shortly before 1 s live until about 1.5 s, and the
  // system counts as playing while they do.
  Step(12);
  EXPECT_FALSE(once->isEmitting());
  EXPECT_TRUE(once->isPlaying());
  EXPECT_GT(once->particleCount(), 0u);
  // 1.6 s is past the end of the last particle, so the system has stopped by itself.
  Step(30);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(once->isStopped());
  EXPECT_EQ(once->particleCount(), 0u);

  EXPECT_TRUE(looping->isEmitting());
  EXPECT_GT(looping->particleCount(), 0u);

  once->Play();
  EXPECT_TRUE(once->isEmitting());
  EXPECT_FLOAT_EQ(once->time(), 0.0f);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenWhenAsked) {
  ParticleSystem* parent = MakeSystem("Parent");
  ParticleSystem* child = MakeSystem("Child", parent->transform());
  parent->Play();
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_TRUE(child->isPlaying());

  parent->Stop(false);
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_TRUE(child->isPlaying());

  // The emission rate is 0, so these three are the child's whole count.
  child->Emit(3);
  parent->Emit(3);
  // The parent is already stopped here, and the call must still reach the child.
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
  // Stopping ends the emission; the particles live out their lifetime.
  EXPECT_EQ(child->particleCount(), 3u);
  parent->Clear(false);
  EXPECT_EQ(parent->particleCount(), 0u);
  EXPECT_EQ(child->particleCount(), 3u);
  parent->Clear();
  EXPECT_EQ(child->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, ParticlesFlyAtStartSpeedUnderGravityAndDie) {
  ParticleSystem* system = MakeSystem();
  system->shape.shapeType = ParticleSystem::ShapeType::Point;
  system->main.startSpeed = 2;
  system->main.startLifetime = 1;
  system->main.gravityModifier = 1;
  system->Emit(1);
  Step(30);
  ASSERT_EQ(system->particleCount(), 1u);
  const Particle& particle = system->particles().front();
  // Speed 2 for 0.5 s moves the particle 1 along z. Gravity pulls it about 1.23 down, with a wider
  // tolerance because adding up steps only approximates the exact curve.
  EXPECT_NEAR(particle.position.z, 1.0f, 1e-3f);
  EXPECT_NEAR(particle.position.y, -0.5f * 9.81f * 0.25f, 0.1f);
  EXPECT_NEAR(particle.age(), 0.5f, 1e-3f);
  // 61 steps in all, just past the lifetime of 1 s.
  Step(31);
  EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectAndWorldOnesStay) {
  ParticleSystem* local = MakeSystem("Local");
  ParticleSystem* world = MakeSystem("World");
  world->main.simulationSpace = ParticleSystem::SimulationSpace::World;
  for (ParticleSystem* system : {local, world}) {
    system->shape.shapeType = ParticleSystem::ShapeType::Point;
    system->transform()->SetPosition({1, 0, 0});
    system->Emit(1);
    // Moved after emitting, which is what tells the two spaces apart: the local particle ends at x
    // = 5 and the world one at x = 1.
    system->transform()->SetPosition({5, 0, 0});
  }
  // Corners 0 and 2 lie on a diagonal, so their midpoint is the particle's centre. The lambda uses
  // EXPECT because ASSERT can't return from a function that yields a value.
  auto worldCenter = [](const ParticleSystem& system) {
    std::vector<engine::ParticleVertex> quad;
    system.AppendQuads({1, 0, 0}, {0, 1, 0}, quad);
    EXPECT_EQ(quad.size(), 4u);
    return (quad[0].position + quad[2].position) * 0.5f;
  };
  EXPECT_NEAR(glm::distance(worldCenter(*local), glm::vec3(5, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(worldCenter(*world), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, QuadsFaceTheCamera) {
  ParticleSystem* system = MakeSystem();
  system->shape.shapeType = ParticleSystem::ShapeType::Point;
  system->main.startSize = 2;
  system->main.startColor = glm::vec4(1, 0, 0, 0.5f);
  system->Emit(1);
  std::vector<engine::ParticleVertex> quad;
  // A camera looking down: its right is +x, its up is +z.
  system->AppendQuads({1, 0, 0}, {0, 0, 1}, quad);
  ASSERT_EQ(quad.size(), 4u);
  // Size 2 puts each corner 1 from the centre along right and 1 along up. The order starts at
  // minus both and goes round, in step with the uvs.
  const glm::vec3 corners[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  const glm::vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(glm::distance(quad[i].position, corners[i]), 0.0f, 1e-5f) << "corner " << i;
    EXPECT_EQ(quad[i].uv, uvs[i]);
    EXPECT_EQ(quad[i].color, glm::vec4(1, 0, 0, 0.5f));
  }
}

// Pairs a shape with the check run on each of its particles. The name labels failures and the game
// object.
struct ShapeCase {
  const char* name;
  ParticleSystem::ShapeType type;
  std::function<void(const Particle&)> check;
};

TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheirParticles) {
  const ShapeCase cases[] = {
      {"sphere", ParticleSystem::ShapeType::Sphere,
       [](const Particle& p) {
         EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
         EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-4f);
         // Close to the centre the position is too short to give a reliable direction.
         if (glm::length(p.position) > 1e-3f) {
           EXPECT_GT(glm::dot(glm::normalize(p.position), glm::normalize(p.velocity)), 0.999f);
         }
       }},
      {"cone", ParticleSystem::ShapeType::Cone,
       [](const Particle& p) {
         EXPECT_FLOAT_EQ(p.position.z, 0.0f);
         // Particles start on a disc of radius 2 in the plane z = 0.
         EXPECT_LE(glm::length(glm::vec2(p.position)), 2.0f + 1e-4f);
         // At most 30 degrees off the axis.
         EXPECT_GE(glm::normalize(p.velocity).z, std::cos(glm::radians(30.0f)) - 1e-4f);
       }},
      {"box", ParticleSystem::ShapeType::Box,
       [](const Particle& p) {
         // The box reaches half its scale {2, 4, 6} to each side of the centre.
         EXPECT_LE(std::abs(p.position.x), 1.0f);
         EXPECT_LE(std::abs(p.position.y), 2.0f);
         EXPECT_LE(std::abs(p.position.z), 3.0f);
         EXPECT_EQ(p.velocity, glm::vec3(0, 0, 3));
       }},
      {"point", ParticleSystem::ShapeType::Point,
       [](const Particle& p) {
         EXPECT_EQ(p.position, glm::vec3(0.0f));
         EXPECT_EQ(p.velocity, glm::vec3(0, 0, 3));
       }},
  };
  for (const ShapeCase& shapeCase : cases) {
    SCOPED_TRACE(shapeCase.name);
    ParticleSystem* system = MakeSystem(shapeCase.name);
    system->shape.shapeType = shapeCase.type;
    system->shape.radius = 2;
    system->shape.angle = 30;
    system->shape.scale = {2, 4, 6};
    system->main.startSpeed = 3;
    // No Step follows, so positions and velocities are those given at birth.
    system->Emit(200);
    for (const Particle& particle : system->particles()) shapeCase.check(particle);
  }
}

TEST_F(ParticleSystemTest, StartValuesAreDrawnBetweenTheirBounds) {
  ParticleSystem* system = MakeSystem();
  system->main.startSize = {0.5f, 1.5f};
  system->main.startLifetime = {1.0f, 2.0f};
  system->main.startColor = {glm::vec4(0, 0, 0, 1), glm::vec4(1, 1, 1, 1)};
  system->Emit(100);
  // Both start outside the range of 0.5 to 1.5, so the first particle replaces them.
  float smallest = 2;
  float largest = 0;
  for (const Particle& particle : system->particles()) {
    EXPECT_GE(particle.size, 0.5f);
    EXPECT_LE(particle.size, 1.5f);
    EXPECT_GE(particle.startLifetime, 1.0f);
    EXPECT_LE(particle.startLifetime, 2.0f);
    // Both colour bounds have alpha 1, so a mix of them must keep it.
    EXPECT_FLOAT_EQ(particle.color.a, 1.0f);
    smallest = std::min(smallest, particle.size);
    largest = std::max(largest, particle.size);
  }
  // One constant size within the bounds would pass the checks above; the spread shows that sizes
  // really vary.
  EXPECT_GT(largest - smallest, 0.5f);
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndPlayOnAwakeStartsAgain) {
  ParticleSystem* system = MakeSystem();
  system->main.playOnAwake = true;
  system->Emit(5);
  system->gameObject()->SetActive(false);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_FALSE(system->isPlaying());
  // Deactivating also takes the system off the static list, and activating puts it back.
  EXPECT_TRUE(ParticleSystem::enabledSystems().empty());
  system->gameObject()->SetActive(true);
  // No Play call was made; activation starts the system because playOnAwake is set.
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(ParticleSystem::enabledSystems().size(), 1u);
}

TEST_F(ParticleSystemTest, PrefabFieldsSetTheModules) {
  AssetFolder assets;
  assets.Write("Game/Blast", R"({
    "name": "Blast",
    "components": [{"type": "ParticleSystem",
      "main": {"duration": 2, "loop": false, "startLifetime": 3, "startSpeed": 0,
               "startSize": {"min": 1, "max": 2}, "startColor": {"x": 1, "y": 0, "z": 0, "w": 0.5}},
      "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 7}]},
      "shape": {"shapeType": 1, "radius": 0.5}}]
  })");
  GameObject* blast = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Game/Blast"));
  ASSERT_NE(blast, nullptr);
  auto* system = blast->GetComponent<ParticleSystem>();
  ASSERT_NE(system, nullptr);
  EXPECT_FALSE(system->main.loop);
  EXPECT_FLOAT_EQ(system->main.duration, 2.0f);
  EXPECT_FLOAT_EQ(system->main.startColor.color().a, 0.5f);
  // The burst at time 0 fires in the first step, again without a Play call. With a rate of 0, the
  // 7 particles come from the burst alone.
  Step();
  ASSERT_EQ(system->particleCount(), 7u);
  for (const Particle& particle : system->particles()) {
    EXPECT_EQ(particle.color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_GE(particle.size, 1.0f);
    EXPECT_LE(particle.size, 2.0f);
    // Start speed is 0, so the step hasn't carried them away from where the shape placed them.
    EXPECT_LE(glm::length(particle.position), 0.5f + 1e-4f);
  }
}

}  // namespace
