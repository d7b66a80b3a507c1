/*
 * Checks the pieces that a confetti element shoots from its cannons or rains from above. Fire and
 * StartRain bring in pieces as frames pass, the pieces move until their life is over, and
 * UpdateMesh draws the live ones as quads.
 */
#include "ui/UiConfetti.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/ui/UiTest.h"

namespace {

class UiConfettiTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    confetti = Element("Confetti", {0, 0}, {720, 1280})->AddComponent<Brevon::UiConfetti>();
    confetti->cannons = {{.anchor = {0, 0}, .angle = 60, .spread = 20, .count = 30}};
  }
  float Highest() const {
    // Starts far below the screen, so an empty set gives a very low height and not a false peak.
    float top = -1e9f;
    for (const auto& piece : confetti->pieces()) top = std::max(top, piece.position.y);
    return top;
  }
  size_t Vertices() {
    return confetti->UpdateMesh(Rect(confetti->gameObject())->rect(), 1).vertices().size();
  }

  Brevon::UiConfetti* confetti = nullptr;
};

TEST_F(UiConfettiTest, ACannonShotFliesUpFallsBackAndIsGoneAfterItsLife) {
  confetti->Fire();
  Step();
  ASSERT_EQ(confetti->pieces().size(), 30u);
  EXPECT_EQ(Vertices(), 30u * 4) << "one quad a piece, in one mesh";
  Step(20);
  const float risen = Highest();
  EXPECT_GT(risen, 200) << "shot up and into the screen";
  Step(60);
  EXPECT_LT(Highest(), risen) << "gravity brings them down";
  // The shot has flown for 81 frames already, so a further lifetime.y seconds outlast the pieces.
  Step(static_cast<int>(confetti->lifetime.y * 60));
  EXPECT_TRUE(confetti->pieces().empty());
  EXPECT_EQ(Vertices(), 0u);
}

TEST_F(UiConfettiTest, ItRainsFromTheTopOnlyWhileRaining) {
  confetti->StartRain();
  Step(60);
  const size_t fallen = confetti->pieces().size();
  // 60 frames are one second, so the count should match the rate per second, give or take 2.
  EXPECT_NEAR(static_cast<float>(fallen), confetti->rainRate, 2);
  for (const auto& piece : confetti->pieces()) EXPECT_GT(piece.position.y, 640);
  confetti->StopRain();
  Step(60);
  EXPECT_LE(confetti->pieces().size(), fallen) << "no new pieces";
}

// Cosmetic draws must not shift what the rules draw next (rewards, the bot's runs).
TEST_F(UiConfettiTest, ShootingLeavesTheGamesRandomSourceAlone) {
  engine::Random::InitState(42);
  const int expected = engine::Random::Range(0, 1000000);
  // Seeding with 42 again restarts the sequence, so the draw at the end equals the expected one
  // only if the confetti took nothing from it.
  engine::Random::InitState(42);
  confetti->Fire();
  confetti->StartRain();
  Step(30);
  EXPECT_EQ(engine::Random::Range(0, 1000000), expected);
}

}  // namespace
