/*
 * Feeds pointer and wheel events to Input and checks what is visible after the next Step. Events
 * between two steps are gathered into one frame: moves and wheel notches accumulate, while the
 * down and up flags last a single frame.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/input/Input.h"

using engine::Input;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, PointerDeltaIsTheMoveSinceTheLastFrame) {
  Input::PointerPress({10, 10});
  Step();
  // Measured from the origin, where the pointer was before its first event.
  EXPECT_EQ(Input::pointerDelta(), glm::vec2(10, 10));
  Input::PointerMove({12, 30});
  Input::PointerMove({15, 30});
  Step();
  // Two moves give one delta, from (10, 10) to (15, 30).
  EXPECT_EQ(Input::pointerDelta(), glm::vec2(5, 20));
  Step();
  EXPECT_EQ(Input::pointerDelta(), glm::vec2(0, 0));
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
  // Up and down are both reported in this frame, and the held state follows the last event, the
  // press.
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerHeld());
  Step();
  EXPECT_FALSE(Input::pointerDown());
  EXPECT_FALSE(Input::pointerUp());
  EXPECT_TRUE(Input::pointerHeld());
}

}  // namespace
