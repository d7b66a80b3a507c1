/*
 * Exercises Event and Subscription through the ways a handler can leave or change the list: its
 * owner is destroyed, its subscription is reset, moved or outlives the event, the event is
 * cleared, or a handler throws. Handlers note their calls in locals, and the event's size shows
 * whether an entry was really dropped. Subscriptions are kept in named locals because a handler
 * goes as soon as its subscription does.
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
  // Add ties the handler to the owner's life, while Subscribe ties it to the returned
  // subscription.
  event.Add(*owner, [&](int value) { calls.push_back("owned " + std::to_string(value)); });
  const auto free =
      event.Subscribe([&](int value) { calls.push_back("free " + std::to_string(value)); });
  event.Invoke(1);
  engine::Destroy(owner);
  EXPECT_EQ(event.size(), 2u) << "alive until the end of the frame";
  Step();
  EXPECT_EQ(event.size(), 1u);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"owned 1", "free 1", "free 2"}));
}

TEST_F(EventTest, HandlersAddedDuringAnInvokeRunNextTimeAndRemovedOnesStopAtOnce) {
  engine::Event<> event;
  std::vector<std::string> calls;
  engine::Subscription second;
  engine::Subscription late;
  const auto first = event.Subscribe([&] {
    calls.push_back("first");
    // Runs before the second handler's turn, so that one is skipped within the same invoke. The
    // handler added next waits for the following invoke, and the check on late keeps it from being
    // added again.
    second.Reset();
    if (!late.active()) late = event.Subscribe([&] { calls.push_back("added"); });
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"first"});
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
  EXPECT_EQ(event.size(), 2u);
}

TEST_F(EventTest, AHandlerMayClearTheEventThatCallsIt) {
  engine::Event<> event;
  int calls = 0;
  const auto clearing = event.Subscribe([&] {
    ++calls;
    // The counting handler comes later in the list and must not run any more, so the total stays
    // at 1 over both invokes.
    event.Clear();
  });
  const auto counting = event.Subscribe([&] { ++calls; });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(event.empty());
}

TEST_F(EventTest, GuardedInvokeLogsAThrowAndCallsTheNextHandler) {
  engine::Event<> event;
  bool laterRan = false;
  const auto throwing = event.Subscribe([] { throw std::runtime_error("handler broke"); });
  const auto later = event.Subscribe([&] { laterRan = true; });
  ExpectError("handler broke");
  event.InvokeGuarded();
  EXPECT_TRUE(laterRan);
  EXPECT_TRUE(Logged("handler broke"));
  // The plain Invoke passes the exception on to its caller. The list must still take a new handler
  // afterwards.
  EXPECT_THROW(event.Invoke(), std::runtime_error);
  const auto added = event.Subscribe([] {});
  EXPECT_EQ(event.size(), 3u) << "a throw mid-invoke leaves the list usable";
}

TEST_F(EventTest, ASubscriptionHoldsItsHandlerUntilItGoesEvenAfterTheEvent) {
  int calls = 0;
  engine::Subscription kept;
  {
    engine::Event<> event;
    {
      const auto gone = event.Subscribe([&] { calls += 100; });
    }
    kept = event.Subscribe([&] { ++calls; });
    engine::Subscription moved = std::move(kept);
    EXPECT_FALSE(kept.active()) << "moved from";
    event.Invoke();
    kept = std::move(moved);
    event.Invoke();
    EXPECT_EQ(event.size(), 1u);
    kept.Reset();
    event.Invoke();
    EXPECT_TRUE(event.empty());
    // Still active when the event goes out of scope, so the subscription has to notice that and
    // let Reset be called harmlessly.
    kept = event.Subscribe([&] { ++calls; });
  }
  EXPECT_FALSE(kept.active()) << "the event is gone";
  kept.Reset();
  // One call came through moved and one through kept after the move back. The invoke after the
  // reset added none.
  EXPECT_EQ(calls, 2);
}

}  // namespace
