/*
 * Runs coroutines on a Host component and checks when they resume and what ends them. Most tests
 * start TwoSteps, whose progress counter reads 1 while the routine waits and 2 once it has
 * resumed, then step frames and read the counter. Deactivating or destroying the owner must keep
 * the second step from ever running.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/PauseToken.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::Time;
using engine::Wait;

namespace {

class Host : public Component {};

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = GameObject::Create("host")->AddComponent<Host>();
  }

  Host* host = nullptr;
  int progress = 0;

  // Counts one step, waits, counts another.
  Routine TwoSteps(Wait wait) {
    ++progress;
    co_await wait;
    ++progress;
  }

  // Frames until the second step ran, or -1 within `limit` frames.
  int FramesUntilDone(int limit) {
    // Needs progress to have been 0 when the routine started, since only a value of exactly 2
    // counts as done.
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (progress == 2) return frame;
    }
    return -1;
  }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  host->StartRoutine(TwoSteps(Wait::NextFrame()));
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(FramesUntilDone(5), 1);
  EXPECT_EQ(host->runningRoutineCount(), 0u);
}

struct WaitCase {
  const char* name;
  Wait wait;
  bool paused;
  int expectedFrames;
};

TEST_F(RoutineTest, EachWaitResumesOnItsOwnClock) {
  // Half a second at 60 frames a second is 30 frames. An expected -1 means that the routine must
  // not resume within the 120 frames tried.
  const WaitCase cases[] = {
      {"game time", Wait::Seconds(0.5), false, 30},
      {"game time while paused", Wait::Seconds(0.5), true, -1},
      {"unscaled while paused", Wait::Unscaled(0.5), true, 30},
      {"real time while paused", Wait::Realtime(0.5), true, 30},
      {"fixed step", Wait::FixedStep(), false, 2},
      {"end of frame", Wait::EndOfFrame(), false, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    progress = 0;
    // Made anew for each row, so its hold ends with the row and the next one starts with time
    // running.
    engine::PauseToken pause;
    if (test.paused) pause.Hold();
    host->StartRoutine(TwoSteps(test.wait));
    // Half a frame of slack for float sums of 1/60.
    const int frames = FramesUntilDone(120);
    if (test.expectedFrames < 0) {
      EXPECT_EQ(frames, -1);
    } else {
      EXPECT_NEAR(frames, test.expectedFrames, 1);
    }
    // The row that waits for game time under a pause has not finished. Left alone, its routine
    // would resume in a later unpaused row and raise the shared counter there.
    host->StopAllRoutines();
  }
}

TEST_F(RoutineTest, UntilWaitsForItsCondition) {
  bool open = false;
  host->StartRoutine(TwoSteps(Wait::Until([&] { return open; })));
  Step(10);
  EXPECT_EQ(progress, 1);
  open = true;
  Step();
  EXPECT_EQ(progress, 2);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGood) {
  host->StartRoutine(TwoSteps(Wait::Seconds(0.1)));
  host->gameObject()->SetActive(false);
  host->gameObject()->SetActive(true);
  // 30 frames are well past the 0.1 s wait, so a routine that had survived would have counted its
  // second step.
  Step(30);
  EXPECT_EQ(progress, 1);
}

TEST_F(RoutineTest, RoutineDiesWithItsComponent) {
  host->StartRoutine(TwoSteps(Wait::Seconds(0.1)));
  engine::Destroy(host);
  Step(30);
  EXPECT_EQ(progress, 1);
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject) {
  // The host comes in as a parameter because a coroutine keeps its parameters in its own frame,
  // while a capture would live in the lambda object.
  auto selfDestruct = [](Host* owner) -> Routine {
    co_await Wait::NextFrame();
    // Destroys the object while its own routine is running. The code goes on to the next wait and
    // must never be resumed from there.
    engine::DestroyImmediate(owner->gameObject());
    co_await Wait::NextFrame();
    ADD_FAILURE() << "resumed after its object was destroyed";
  };
  engine::Ref<GameObject> object = host->gameObject();
  host->StartRoutine(selfDestruct(host));
  Step(3);
  EXPECT_FALSE(object);
}

TEST_F(RoutineTest, RoutineOnInactiveObjectDoesNotStart) {
  host->gameObject()->SetActive(false);
  host->StartRoutine(TwoSteps(Wait::NextFrame()));
  // Not even the part before the first wait may run.
  EXPECT_EQ(progress, 0);
  EXPECT_TRUE(Logged("inactive"));
}

TEST_F(RoutineTest, APauseStopsGameTimeOnly) {
  engine::PauseToken pause;
  Step(30);
  pause.Hold();
  Step(30);
  // The game clock counts only the 30 frames before the hold, 0.5 s, while the other clocks and
  // the frame count cover all 60.
  EXPECT_NEAR(Time::time(), 0.5, 1e-6);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-6);
  EXPECT_EQ(Time::frameCount(), 60u);
}

}  // namespace
