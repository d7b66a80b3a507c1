/*
 * Checks how an Event treats its handler list when it changes or fails, mostly by having handlers
 * write to a local list or counter. Add returns an id for Remove, and can tie a handler to an
 * owner whose destruction removes it. The handlers themselves add, remove, clear or throw while
 * Invoke is running, and the list must stay usable afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace {

using EventTest = EngineTest;

TEST_F(EventTest, AHandlerWhoseOwnerIsDestroyedIsSkippedAndDropped) {
  engine::Event<int> event;
  std::vector<std::string> calls;
  engine::GameObject* owner = engine::GameObject::Create("Owner");
  event.Add(*owner, [&](int value) { calls.push_back("owned " + std::to_string(value)); });
  event.Add([&](int value) { calls.push_back("free " + std::to_string(value)); });
  event.Invoke(1);
  engine::Destroy(owner);
  EXPECT_EQ(event.size(), 2u) << "alive until the end of the frame";
  Step();
  // The handler is gone from the count before any further Invoke.
  EXPECT_EQ(event.size(), 1u);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"owned 1", "free 1", "free 2"}));
}

TEST_F(EventTest, HandlersAddedDuringAnInvokeRunNextTimeAndRemovedOnesStopAtOnce) {
  engine::Event<> event;
  std::vector<std::string> calls;
  // Captured by reference, because the id exists only after the second handler is added, which is
  // after the first handler is written.
  int second = 0;
  int added = 0;
  event.Add([&] {
    calls.push_back("first");
    // Takes the second handler out before its turn in the same invoke. On the next invoke the id
    // is already gone and the call must change nothing.
    event.Remove(second);
    // The check against 0 adds the handler once; without it every invoke would add another.
    if (added == 0) added = event.Add([&] { calls.push_back("added"); });
  });
  second = event.Add([&] { calls.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
  EXPECT_EQ(event.size(), 2u);
}

TEST_F(EventTest, AHandlerMayClearTheEventThatCallsIt) {
  engine::Event<> event;
  int calls = 0;
  event.Add([&] {
    ++calls;
    // Removes the handler that is running as well as the one after it, so the counter stays at 1
    // through both invokes.
    event.Clear();
  });
  event.Add([&] { ++calls; });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(event.empty());
}

TEST_F(EventTest, GuardedInvokeLogsAThrowAndCallsTheNextHandler) {
  engine::Event<> event;
  bool laterRan = false;
  event.Add([] { throw std::runtime_error("handler broke"); });
  event.Add([&] { laterRan = true; });
  ExpectError("handler broke");
  event.InvokeGuarded();
  EXPECT_TRUE(laterRan);
  EXPECT_TRUE(Logged("handler broke"));
  // Plain Invoke lets the exception through to its caller; only the guarded form turns it into a
  // log entry.
  EXPECT_THROW(event.Invoke(), std::runtime_error);
  event.Add([] {});
  EXPECT_EQ(event.size(), 3u) << "a throw mid-invoke leaves the list usable";
}

}  // namespace
