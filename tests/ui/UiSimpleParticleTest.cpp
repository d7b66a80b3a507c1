/*
 * Steps a UiSimpleParticle frame by frame and checks where its quads are, how many remain and
 * which stop events have fired. The fixture puts the component on a 40 by 40 element and counts
 * both events; the tests add quads directly, or let a UiParticle emitter add them, then call Step
 * to let time pass.
 */
#include "ui/UiSimpleParticle.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/UiTest.h"
#include "ui/UiParticle.h"

namespace {

class UiSimpleParticleTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    particle = Element("Particles", {0, 0}, {40, 40})->AddComponent<Brevon::UiSimpleParticle>();
    particle->OnQuadStop.Add(*particle, [this] { ++quadStops; });
    particle->OnParticleStop.Add(*particle, [this] { ++particleStops; });
  }

  // Vertices of the mesh the canvas draws.
  size_t Vertices() {
    return particle->UpdateMesh(Rect(particle->gameObject())->rect(), 1).vertices().size();
  }

  Brevon::UiSimpleParticle* particle = nullptr;
  int quadStops = 0;
  int particleStops = 0;
};

TEST_F(UiSimpleParticleTest, AQuadFliesToTheCentreGrowingAndShrinkingOverItsLife) {
  particle->Add({100, 0, 0});
  Step(15);
  // Age is a fraction of the quad's life: 15 frames bring it to 0.25, so 60 frames are a whole
  // life. From x = 100 the quad has covered velocityOverLife(0.25) of the way to 0.
  const auto& quad = particle->quads().front();
  EXPECT_NEAR(quad.age, 0.25f, 1e-3f);
  EXPECT_NEAR(quad.position.x, 100 * (1 - particle->velocityOverLife.Evaluate(0.25f)), 1e-3f);
  Step(15);
  EXPECT_NEAR(particle->sizeOverLife.Evaluate(particle->quads().front().age), 1, 1e-3f);
  Step(29);
  EXPECT_NEAR(particle->quads().front().position.x, 0, 0.5f);
  EXPECT_EQ(Vertices(), 4u);
  // Frame 59 still draws the quad's four vertices; by frame 61 its life is over.
  Step(2);
  EXPECT_TRUE(particle->quads().empty());
  EXPECT_EQ(quadStops, 1);
  EXPECT_EQ(particleStops, 1);
}

TEST_F(UiSimpleParticleTest, ALifetimeOfZeroOrLessDiesInTheFirstFrameUndrawn) {
  particle->startLife = {0, 0};
  particle->Add({10, 0, 0});
  particle->startLife = {-1, -1};
  particle->Add({10, 0, 0});
  Step();
  // Both quads die in the same frame, so the quad event fires twice but the particle event once.
  EXPECT_TRUE(particle->quads().empty());
  EXPECT_EQ(quadStops, 2);
  EXPECT_EQ(particleStops, 1);
  EXPECT_EQ(Vertices(), 0u);
}

TEST_F(UiSimpleParticleTest, ClearRemovesEveryQuadSilently) {
  for (int i = 0; i < 3; ++i) particle->Add({10, 20, 0}, {0, 0, 0}, glm::vec4(1), 2);
  particle->Clear();
  Step();
  EXPECT_TRUE(particle->quads().empty());
  EXPECT_EQ(quadStops + particleStops, 0);
}

TEST_F(UiSimpleParticleTest, AnEmitterFiresItsBurstOnceAndNothingWithoutRate) {
  auto* emitter = Element("Emitter", {0, 0}, {100, 100})->AddComponent<UiParticle>();
  UiParticle::Particle burst;
  burst.particle = particle;
  burst.rateOverTime = 0;
  // Due at 0.5 with 2 to 4 quads: 20 frames fall short of it, 32 pass it.
  burst.bursts = {{0.5f, 2, 4}};
  emitter->particles = {burst};
  emitter->Play();
  Step(20);
  EXPECT_TRUE(particle->quads().empty()) << "no rate, and the burst is not due yet";
  Step(12);
  const size_t fired = particle->quads().size();
  EXPECT_GE(fired, 2u);
  EXPECT_LE(fired, 4u);
  Step(10);
  EXPECT_LE(particle->quads().size(), fired) << "a burst fires once";
}

}  // namespace
