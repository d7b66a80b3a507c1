/*
 * Checks the Task coroutine type: results and exceptions passing to an awaiter, failures kept on a
 * task that nobody awaits, completion callbacks, and release at shutdown. A task runs at once up
 * to its first wait, and Step then carries it forward frame by frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineTest.h"
#include "engine/core/Task.h"

using engine::Task;

namespace {

using TaskTest = EngineTest;

Task<int> AnswerLater(int frames) {
  for (int i = 0; i < frames; ++i) co_await engine::Wait::NextFrame();
  co_return 42;
}

Task<> FailLater() {
  co_await engine::Wait::NextFrame();
  throw std::runtime_error("task failed");
}

TEST_F(TaskTest, AwaitingChainsResultsAcrossFrames) {
  int result = 0;
  // The lambda captures by reference and its coroutine reads those captures after resuming, so the
  // lambda must be a named local that outlives the task.
  auto outer = [&]() -> Task<> { result = co_await AnswerLater(3); };
  Task<> task = outer();
  EXPECT_FALSE(task.IsCompleted());
  Step(2);
  EXPECT_EQ(result, 0);
  Step();
  EXPECT_EQ(result, 42);
  EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, ExceptionReachesTheAwaiter) {
  std::string caught;
  auto outer = [&]() -> Task<> {
    try {
      co_await FailLater();
    } catch (const std::runtime_error& error) {
      caught = error.what();
    }
  };
  Task<> task = outer();
  Step();
  EXPECT_EQ(caught, "task failed");
  EXPECT_FALSE(task.IsFaulted());
}

TEST_F(TaskTest, UnawaitedFailureIsKeptOnTheTask) {
  Task<> task = FailLater();
  Step();
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(task.Exception()), std::runtime_error);
}

TEST_F(TaskTest, DelayCountsRealTime) {
  // At 1/60 of a second a frame, 5 frames are about 83 ms and 7 about 117 ms, on either side of
  // the delay.
  Task<> delay = engine::Delay(100);
  Step(5);
  EXPECT_FALSE(delay.IsCompleted());
  Step(2);
  EXPECT_TRUE(delay.IsCompleted());
}

TEST_F(TaskTest, CallbackRunsOnceDone) {
  int calls = 0;
  Task<int> task = AnswerLater(1);
  task.OnDone([&] { ++calls; });
  Step(3);
  EXPECT_EQ(calls, 1);
  // The task is already complete, so the callback runs inside OnDone without another frame.
  engine::CompletedTask().OnDone([&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

TEST_F(TaskTest, SuspendedTasksAreReleasedAtShutdown) {
  auto never = []() -> Task<> { co_await engine::Wait::Until([] { return false; }); };
  Task<> pending = never();
  EXPECT_EQ(engine::TaskFrames::count(), 1u);
  app.reset();
  EXPECT_EQ(engine::TaskFrames::count(), 0u);
}

}  // namespace
