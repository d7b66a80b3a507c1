/*
 * Destroys the App in the middle of a test and checks its log: objects and coroutine frames held
 * from outside are reported, while routines and tasks it was running are ended without a report.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineTest.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"

using engine::GameObject;

namespace {

using AppTest = EngineTest;

engine::Routine EveryFrame() {
  while (true) co_await engine::Wait::NextFrame();
}

engine::Task<> Never() {
  co_await engine::Wait::Until([] { return false; });
}

class Runner : public engine::Component {
 public:
  void Start() override { StartRoutine(EveryFrame()); }
};

TEST_F(AppTest, ObjectsAndCoroutineFramesThatOutliveTheAppAreReported) {
  const std::shared_ptr<engine::Object> kept = GameObject::Create("kept")->shared_from_this();
  // Never handed to StartRoutine, so the app can't end it; its frame lives as long as this local.
  const engine::Routine unstarted = EveryFrame();
  app.reset();
  // The object and its transform.
  EXPECT_TRUE(Logged("App ended with 2 live objects and 1 coroutine frames"));
}

TEST_F(AppTest, RunningRoutinesAndWaitingTasksEndWithTheApp) {
  GameObject::Create("runner")->AddComponent<Runner>();
  const engine::Task<> waiting = Never();
  // Gives Runner's Start a frame in which to launch its routine.
  Step(2);
  app.reset();
  EXPECT_FALSE(Logged("App ended with"));
  // The wait was ended, not run to its end, so the task must not claim completion.
  EXPECT_FALSE(waiting.IsCompleted());
}

}  // namespace
