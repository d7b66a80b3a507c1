/*
 * Injects pointer, key, wheel and text events and checks what the frame reads return. Events queue
 * up until the next frame takes them in, so a test injects, steps and then reads. The held state
 * and the position last from frame to frame, while presses, releases, movement and scrolling show
 * for one frame only.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineTest.h"
#include "engine/input/Input.h"

using engine::Input;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, PointerDeltaIsTheMoveSinceTheLastFrame) {
  Input::PointerPress({10, 10});
  Step();
  // The pointer starts at (0, 0), so the first press counts as a move of its full distance. The
  // two later moves share a frame and give (15, 30) less (10, 10), which is (5, 20).
  EXPECT_EQ(Input::pointerDelta(), glm::vec2(10, 10));
  Input::PointerMove({12, 30});
  Input::PointerMove({15, 30});
  Step();
  EXPECT_EQ(Input::pointerDelta(), glm::vec2(5, 20));
  Step();
  EXPECT_EQ(Input::pointerDelta(), glm::vec2(0, 0));
}

// A recording sees every injected event; a replay holds the injections and feeds its own.
TEST_F(InputTest, HeldInputTakesOnlyReplayedEvents) {
  std::vector<engine::InputEvent> seen;
  engine::Subscription recording = Input::OnInjected().Subscribe(
      [&](const engine::InputEvent& event) { seen.push_back(event); });
  Input::PointerPress({10, 20});
  Input::TypeText("a");
  recording.Reset();
  Input::PointerPress({11, 21});
  // The subscriber is called at injection, with no frame stepped yet. The third event came after
  // the reset and is not recorded.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].point, glm::vec2(10, 20));
  EXPECT_EQ(seen[1].text, "a");

  // From here injected events are ignored and only the replayed move gets in. The presses and the
  // text sent before this are still queued, so the same frame takes them in too: the pointer reads
  // as held and the text as "a".
  Input::SetHeld(true);
  Input::PointerRelease({50, 50});
  Input::PressKey(engine::KeyCode::Escape);
  Input::Replay(engine::InputEvent::Pointer(engine::InputEvent::Kind::PointerMove, {30, 40}));
  Step();
  Input::SetHeld(false);
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(30, 40));
  EXPECT_EQ(Input::inputString(), "a");
}

TEST_F(InputTest, WheelNotchesAddUpWithinAFrameOnly) {
  Input::Scroll({0, 1});
  Input::Scroll({0, 2});
  Step();
  EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 3));
  Step();
  EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 0));
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameIsATap) {
  Input::PointerPress({5, 5});
  Input::PointerRelease({6, 6});
  Step();
  // Both edges show in the same frame although the pointer is already up, so code that looks once
  // a frame does not miss a quick tap.
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());
  EXPECT_EQ(Input::pointerPosition(), glm::vec2(6, 6));
  Step();
  EXPECT_FALSE(Input::pointerDown());
  EXPECT_FALSE(Input::pointerUp());
}

TEST_F(InputTest, AReleaseThenAPressWithinOneFrameIsANewTouchThatStaysHeld) {
  Input::PointerPress({5, 5});
  Step();
  Input::PointerRelease({5, 5});
  Input::PointerPress({8, 8});
  Step();
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_TRUE(Input::pointerDown());
  // The order of events decides: the press came last, so the pointer stays held, unlike in a tap,
  // where the release does.
  EXPECT_TRUE(Input::pointerHeld());
  Step();
  EXPECT_FALSE(Input::pointerDown());
  EXPECT_FALSE(Input::pointerUp());
  EXPECT_TRUE(Input::pointerHeld());
}

}  // namespace
