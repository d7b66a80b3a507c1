/*
 * Drives a hero along a straight road and checks its states, shape, animations, knock-back and
 * combo timing. The tests call the hero's methods directly, advance the world frame by frame at 60
 * frames per second, then compare what the hero, its movement and PlayInfo report. A listener also
 * collects state changes in `changes`, so a test can check the order of transitions and not just
 * the last state. The second fixture has no road or hero of its own; its test writes the assets
 * first and then makes its heroes.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <vector>

#include "WorldFixture.h"
#include "engine/render/PngWriter.h"
#include "world/Hero.h"

namespace {

using State = Hero::StateMode;
using Oro::PlayInfo;

bool Near(glm::vec3 a, glm::vec3 b, float epsilon = 1e-3f) {
  return glm::all(glm::epsilonEqual(a, b, epsilon));
}

// A hero at the start of a straight road of 100 units along +z, on a floor, recording its
// state changes.
class HeroTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    MakeFloor();
    MakePiece({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    hero = MakeHero();
    // The listener joins after the hero is made, so the initial Ready is not recorded.
    hero->OnStateChanged.Add(*hero, [this](State state) { changes.push_back(state); });
    Step();
  }

  // Rounds to the nearest frame: 0.45 s is 27 frames. The added half keeps a product that lands
  // just below a whole number from losing a frame.
  void Seconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  HeroMovement& movement() { return *hero->movement; }
  int animation() { return hero->animator->CurrentId(); }
  // Game seconds passed since the hero was made.
  void RunUntil(double time) { Seconds(time - elapsed_), elapsed_ = time; }

  Hero* hero = nullptr;
  std::vector<State> changes;

 private:
  // Moved on by RunUntil alone. Step and Seconds leave it unchanged, so a test that mixes them
  // with RunUntil would arrive later than the time it asked for.
  double elapsed_ = 0;
};

TEST_F(HeroTest, GoStartsRunningOnceAndIsRefusedAfterLosed) {
  EXPECT_EQ(hero->State(), State::Ready);
  // Turned round first, so that the reset to zero made by Go can be seen.
  hero->visula->SetLocalEulerAngles({0, 180, 0});
  hero->Go();
  EXPECT_EQ(hero->State(), State::Moving);
  EXPECT_FALSE(movement().Disabled());
  EXPECT_TRUE(Near(hero->visula->localEulerAngles(), {0, 0, 0}));
  EXPECT_EQ(animation(), Hero::kRunAnimation);

  hero->Losing();
  // Idle is put on by hand: if the second Go started the run animation again, the id would show
  // it.
  hero->animator->PlayById(Hero::kIdleAnimation, false);
  hero->Go();
  EXPECT_EQ(hero->State(), State::Moving);
  EXPECT_EQ(animation(), Hero::kIdleAnimation) << "the start animation plays only from Ready";

  hero->Losed();
  hero->Go();
  EXPECT_EQ(hero->State(), State::Losed);
  EXPECT_EQ(changes,
            (std::vector<State>{State::Moving, State::Losing, State::Moving, State::Losed}));
}

TEST_F(HeroTest, NotMovingDisablesTheMovementEveryFrame) {
  hero->Go();
  hero->Losing();
  // Enabled again behind the hero's back; one frame outside Moving must be enough to undo it.
  movement().SetDisabled(false);
  Step();
  EXPECT_TRUE(movement().Disabled());
}

TEST_F(HeroTest, AddSizeKeepsWidthPlusHeightAtTwoWithinTheBounds) {
  struct Case {
    float value;
    glm::vec3 scale;
  };
  // From scale 1, a change of 0.3 gives height 1.3 and width 0.7. A change of 100 either way stops
  // at 0.2 and 1.8, which still add up to 2.
  const Case cases[] = {{0.3f, {0.7f, 1.3f, 1}}, {-100, {1.8f, 0.2f, 1}}, {100, {0.2f, 1.8f, 1}}};
  for (const Case& test : cases) {
    hero->visula->SetLocalScale(glm::vec3(1));
    hero->AddSize(test.value);
    EXPECT_TRUE(Near(hero->visula->localScale(), test.scale)) << test.value;
  }
}

TEST_F(HeroTest, KnockBackThrowsTheHeroBackAndResumesAfterOneSecond) {
  hero->Go();
  Seconds(0.5);
  PlayInfo::result().combo = 3;
  hero->Impulsed();
  EXPECT_EQ(hero->State(), State::Impulsed);
  EXPECT_EQ(PlayInfo::result().combo, 0);
  EXPECT_EQ(animation(), Hero::kImpulseAnimation);
  const glm::vec3 velocity = movement().rigid()->velocity();
  // The road runs along +z, so a negative z is straight back, at about twice the running speed of
  // 9 checked below.
  EXPECT_NEAR(velocity.z, -18, 1e-3f);
  EXPECT_NEAR(velocity.x, 0, 1e-3f);

  Seconds(0.5);
  // This contact comes 0.5 s into the knock-back. The checks that follow fall 0.95 s and 1.05 s
  // after the first hit, so a timer restarted here would leave the hero Impulsed at the second
  // check.
  hero->Impulsed();
  EXPECT_TRUE(movement().Disabled());
  Seconds(0.45);
  EXPECT_EQ(hero->State(), State::Impulsed);
  Seconds(0.1);
  EXPECT_EQ(hero->State(), State::Moving);
  Seconds(1);
  EXPECT_EQ(changes, (std::vector<State>{State::Moving, State::Impulsed, State::Moving}))
      << "the second contact during the knock-back is ignored";
  EXPECT_NEAR(movement().rigid()->velocity().z, 9, 0.5f) << "running forward again";
}

TEST_F(HeroTest, ComboStepsCountUntilTheComboMakesTheHeroImmortal) {
  PlayInfo::level().comboCount = 3;
  hero->AddCombo();
  hero->AddCombo();
  EXPECT_EQ(PlayInfo::result().combo, 2);
  EXPECT_FALSE(hero->IsImortal());
  // The third step reaches comboCount: the hero turns immortal and the count goes back to 0
  // instead of showing 3.
  hero->AddCombo();
  EXPECT_TRUE(hero->IsImortal());
  EXPECT_EQ(PlayInfo::result().combo, 0);
  EXPECT_TRUE(hero->comboParticle->isPlaying());
  hero->AddCombo();
  EXPECT_EQ(PlayInfo::result().combo, 0) << "no combo counts while immortal";

  hero->Go();
  hero->Impulsed();
  EXPECT_EQ(hero->State(), State::Moving) << "an immortal hero is not knocked back";
}

TEST_F(HeroTest, WithoutComboCountCombosAreOff) {
  PlayInfo::level().comboCount = 0;
  for (int i = 0; i < 5; ++i) hero->AddCombo();
  EXPECT_EQ(PlayInfo::result().combo, 0);
  EXPECT_FALSE(hero->IsImortal());
}

TEST_F(HeroTest, TheComboTimelineSpeedsUpSlowsDownAndEnds) {
  PlayInfo::level().comboCount = 1;
  hero->AddCombo();
  struct Moment {
    double time;
    float destSpeedFactor;
    bool imortal;
    bool particle;
  };
  // Samples lie 0.1 s either side of each change. At 14 s the factor drops from 2 to 0.4 and the
  // particles stop, at 15 s immortality ends, and at 16 s the factor returns to 1. The hero is
  // thus still immortal during the first slow second.
  const Moment moments[] = {{0.4, 2, true, true},       {13.9, 2, true, true},
                            {14.1, 0.4f, true, false},  {14.9, 0.4f, true, false},
                            {15.1, 0.4f, false, false}, {15.9, 0.4f, false, false},
                            {16.1, 1, false, false},    {16.5, 1, false, false}};
  for (const Moment& moment : moments) {
    RunUntil(moment.time);
    EXPECT_FLOAT_EQ(hero->destSpeedFactor, moment.destSpeedFactor) << moment.time;
    EXPECT_EQ(hero->IsImortal(), moment.imortal) << moment.time;
    EXPECT_EQ(hero->comboParticle->isPlaying(), moment.particle) << moment.time;
  }
  EXPECT_FLOAT_EQ(movement().SpeedFactor(), 1);
}

TEST_F(HeroTest, TheSpeedFactorEasesTowardsItsDestination) {
  PlayInfo::level().comboCount = 1;
  hero->AddCombo();
  Seconds(0.25);
  // The factor climbs by about 2 per second: 0.25 s takes it from 1 to 1.5. After 0.55 s it would
  // be past 2 if it did not stop at its destination.
  EXPECT_NEAR(movement().SpeedFactor(), 1.5f, 0.05f);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(movement().SpeedFactor(), 2);
}

TEST_F(HeroTest, LosingCancelsTheComboTimelineAndTheKnockBack) {
  PlayInfo::level().comboCount = 1;
  hero->AddCombo();
  Seconds(5);
  hero->Losing();
  EXPECT_FALSE(hero->IsImortal());
  Seconds(15);
  // Now 20 s after the combo, the factor is still 2, so the changes due at 14 s and 16 s did not
  // run.
  EXPECT_FLOAT_EQ(hero->destSpeedFactor, 2);
  EXPECT_EQ(hero->State(), State::Losing);

  hero->Go();
  Seconds(0.5);
  hero->Impulsed();
  // Losed arrives inside the one-second knock-back; the pending return to Moving must not bring
  // the hero back.
  hero->Losed();
  Seconds(2);
  EXPECT_EQ(hero->State(), State::Losed);
}

TEST_F(HeroTest, ReviveStopsTheHeroOnItsWaypointSmallestAndReadyForACombo) {
  PlayInfo::level().comboCount = 4;
  hero->Go();
  Seconds(3);
  hero->Losing();
  const int pathIndex = movement().PathIndex();
  hero->Revived();
  EXPECT_TRUE(Near(hero->visula->localScale(), {1.8f, 0.2f, 1}));
  EXPECT_TRUE(movement().Disabled());
  EXPECT_EQ(movement().PathIndex(), pathIndex);
  EXPECT_TRUE(Near(movement().rigid()->position(),
                   Road::path()[pathIndex]->position() + glm::vec3(0, 0.5f, 0)));
  // The combo is filled up to comboCount, so the single AddCombo further down is enough for
  // immortality.
  EXPECT_EQ(PlayInfo::result().combo, 4);
  EXPECT_EQ(hero->State(), State::Losing);
  Step(4);
  EXPECT_TRUE(Near(movement().rigid()->velocity(), glm::vec3(0)));

  hero->Go();
  hero->AddCombo();
  EXPECT_EQ(hero->State(), State::Moving);
  EXPECT_TRUE(hero->IsImortal());
}

TEST_F(HeroTest, TheHeroFinishesWithinOneUnitOfTheEnd) {
  float distanceAtFinish = -1;
  hero->OnStateChanged.Add(*hero, [&](State state) {
    // Read inside the listener, at the moment of the change. The starting value of -1 fails the
    // lower bound below if the finish is never reported.
    if (state == State::Finished) distanceAtFinish = movement().Distance();
  });
  hero->Go();
  // Shapes the hero to 0.5 by 1.5, so that the return to scale 1 at the finish is visible.
  hero->AddSize(0.5f);
  Seconds(12);
  ASSERT_EQ(hero->State(), State::Finished);
  EXPECT_LT(distanceAtFinish, 1);
  EXPECT_GT(distanceAtFinish, 0.5f);
  EXPECT_TRUE(movement().Disabled());
  EXPECT_TRUE(Near(hero->visula->localScale(), glm::vec3(1)));
  EXPECT_EQ(animation(), Hero::kIdleAnimation);
}

TEST_F(HeroTest, TheFinishAnimationPlaysForItsLengthThenTheIdleOne) {
  hero->Go();
  // Steps singly to stop on the very frame of the finish; 800 frames, about 13 s, bound the loop
  // if it never comes.
  for (int frame = 0; frame < 800 && hero->State() != State::Finished; ++frame) Step();
  ASSERT_EQ(hero->State(), State::Finished);
  EXPECT_EQ(animation(), Hero::kFinishAnimation);
  Seconds(0.45);
  EXPECT_EQ(animation(), Hero::kFinishAnimation);
  Seconds(0.1);
  EXPECT_EQ(animation(), Hero::kIdleAnimation);
}

class HeroSetupTest : public WorldFixture {};

TEST_F(HeroSetupTest, SetupAppliesTheLookOfTheHeroIdAndFacesTheCamera) {
  // Two by two pixels of three bytes each make the 12 bytes. The picture, sets and catalogue are
  // all written before Setup looks them up.
  engine::PngWriter::WriteBottomUpRgb(assets.root() / "Faces/Face_1.png", 2, 2,
                                      std::vector<std::uint8_t>(12, 200));
  assets.Write("Game/Heros/Set_1", R"({"heros": [{}, {}]})");
  assets.Write("Game/Heros/Set_2", R"({"unlockType": 1, "heros": [{},
    {"sprite": "Faces/Face_1", "color": {"x": 1, "y": 0, "z": 0.5, "w": 1}}]})");
  WriteCatalogue({{"Game/Heros/Set_1", 1}, {"Game/Heros/Set_2", 2}});
  Hero* hero = MakeHero();

  // Id 10 lands on the second entry of Set_2, the one with a face and a colour; x, y, z, w become
  // red, green, blue, alpha.
  EXPECT_EQ(hero->Setup(10), hero);
  EXPECT_EQ(hero->body->material()->color, glm::vec4(1, 0, 0.5f, 1));
  ASSERT_TRUE(hero->face->sprite);
  EXPECT_EQ(hero->face->sprite->path(), "Faces/Face_1");
  EXPECT_TRUE(Near(hero->visula->localEulerAngles(), {0, 180, 0}));
  EXPECT_EQ(hero->GetAverageColor(), glm::vec4(1, 0, 0.5f, 1));

  // Ids without a look leave the hero as made: not turned to the camera, and white.
  Hero* unknown = MakeHero();
  unknown->Setup(11);
  unknown->Setup(40);
  EXPECT_TRUE(Near(unknown->visula->localEulerAngles(), {0, 0, 0}));
  EXPECT_EQ(unknown->body->drawnMaterial().color, glm::vec4(1));
}

}  // namespace
