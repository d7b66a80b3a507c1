/*
 * Checks how a run turns the hero's states and the player's revive answers into one final result.
 * The controller follows the playground's hero: a finish wins, and a fall raises one offer that
 * Answer then settles. Abandon ends the run from outside. Once ended, a run keeps its outcome,
 * whatever the hero does later.
 */
#include "world/RunController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "world/PlayGround.h"

namespace {

using Oro::ReviveAnswer;
using Oro::RunOutcome;
using State = Hero::StateMode;

// A hero on a straight road of 100 units, the playground's hero, and a run of it begun; the
// run's revive offers are counted.
class RunControllerTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    Begin();
  }

  void Begin() {
    // Apart from SetUp so that a test can restart the app and begin again; the count must then
    // start from zero.
    offers = 0;
    MakeFloor();
    MakePiece({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    hero = MakeHero();
    // The hero must be the playground's, and the offer listener in place, before the run begins.
    PlayGround::hero() = hero;
    run = engine::GameObject::Create("Run")->AddComponent<RunController>();
    run->OnReviveOffer.Add(*run, [this] { ++offers; });
    run->Begin();
    Seconds(1);
  }

  void Seconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  // Long enough for a running hero to reach the end of the road.
  void RunToTheEnd() { Seconds(14); }
  // Takes the value straight from the awaitable without suspending, so it is meant for a run that
  // has ended.
  Oro::RunResult Result() const { return run->Result().await_resume(); }

  Hero* hero = nullptr;
  RunController* run = nullptr;
  int offers = 0;
};

TEST_F(RunControllerTest, BeginStartsTheHeroAndTheRunEndsOnceWhenItFinishes) {
  EXPECT_EQ(hero->State(), State::Moving);
  EXPECT_TRUE(run->Running());
  RunToTheEnd();
  ASSERT_TRUE(run->Ended());
  EXPECT_EQ(Result().outcome, RunOutcome::Won);
  // A fall forced after the win must neither raise an offer nor turn the result into a loss.
  hero->Losing();
  hero->Losed();
  EXPECT_EQ(offers, 0) << "an ended run offers nothing";
  EXPECT_EQ(Result().outcome, RunOutcome::Won);
}

// A fall and the answers given to its offer, in order, decide the run.
TEST_F(RunControllerTest, TheReviveOffersAnswersDecideTheRun) {
  struct Course {
    const char* name;
    std::vector<ReviveAnswer> answers;
    RunOutcome outcome;
    int revives;
  };
  // Continued counts only after Rewarded; on its own it loses the run. A second Rewarded for the
  // same fall adds no second revive.
  const std::vector<Course> courses = {
      {"declined", {ReviveAnswer::Declined}, RunOutcome::Lost, 0},
      {"timed out", {ReviveAnswer::TimedOut}, RunOutcome::Lost, 0},
      {"rewarded, then on to the end",
       {ReviveAnswer::Rewarded, ReviveAnswer::Continued},
       RunOutcome::Won,
       1},
      {"rewarded twice over, then on",
       {ReviveAnswer::Rewarded, ReviveAnswer::Rewarded, ReviveAnswer::Continued},
       RunOutcome::Won,
       1},
      {"going on with no watched advert", {ReviveAnswer::Continued}, RunOutcome::Lost, 0},
  };
  for (const Course& course : courses) {
    SCOPED_TRACE(course.name);
    RestartApp();
    Begin();
    hero->Losing();
    EXPECT_EQ(offers, 1);
    hero->Losing();
    EXPECT_EQ(offers, 1) << "one offer per fall";
    // The answers follow each other with no frame between them.
    for (ReviveAnswer answer : course.answers) run->Answer(answer);
    RunToTheEnd();
    ASSERT_TRUE(run->Ended());
    EXPECT_EQ(Result().outcome, course.outcome);
    EXPECT_EQ(Result().revives, course.revives);
  }
}

TEST_F(RunControllerTest, ARewardedReviveStandsTheHeroBackUntilThePlayerGoesOn) {
  hero->Losing();
  run->Answer(ReviveAnswer::Rewarded);
  EXPECT_EQ(Oro::PlayInfo::result().combo, Oro::PlayInfo::level().comboCount);
  // Fourteen seconds would take a running hero to the end, so a hero still in Losing has really
  // been waiting.
  RunToTheEnd();
  EXPECT_EQ(hero->State(), State::Losing);
  EXPECT_FALSE(run->Ended()) << "a revived hero waits for the player";
  run->Answer(ReviveAnswer::Continued);
  EXPECT_EQ(hero->State(), State::Moving);
  hero->Losing();
  EXPECT_EQ(offers, 2) << "a later fall offers again";
}

TEST_F(RunControllerTest, AKnockBackKeepsTheRunGoing) {
  hero->Impulsed();
  EXPECT_TRUE(run->Running()) << "the drag shapes a hero being knocked back";
  // Just over the one second that a knock-back lasts.
  Seconds(1.1);
  EXPECT_EQ(hero->State(), State::Moving);
  EXPECT_FALSE(run->Ended());
  RunToTheEnd();
  EXPECT_EQ(Result().outcome, RunOutcome::Won);
  EXPECT_EQ(Result().knockBacks, 1);
}

TEST_F(RunControllerTest, AnAbandonedRunIgnoresWhatTheHeroDoesNext) {
  run->Abandon();
  ASSERT_TRUE(run->Ended());
  hero->Losing();
  // On a run still going this answer would mean Lost; here the outcome stays Abandoned and the
  // hero stays in Losing.
  run->Answer(ReviveAnswer::Declined);
  RunToTheEnd();
  EXPECT_EQ(offers, 0);
  EXPECT_EQ(hero->State(), State::Losing) << "no answer reaches the hero";
  EXPECT_EQ(Result().outcome, RunOutcome::Abandoned);
}

}  // namespace
