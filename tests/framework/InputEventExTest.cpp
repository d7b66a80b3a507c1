/*
 * Moves a simulated pointer over a canvas and checks that the event data built from the event
 * system holds the pointer's position and the object it hits first.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"
#include "framework/InputEventEx.h"

namespace {

using InputEventExTest = UiTest;

TEST_F(InputEventExTest, EventCarriesThePointerAndItsFirstHit) {
  engine::GameObject* button = Element("Button", {100, 100}, {200, 100});
  button->AddComponent<engine::Image>();
  MoveTo({150, 150});
  Step();
  auto* eventSystem = engine::EventSystem::current();
  ASSERT_NE(eventSystem, nullptr);
  auto event = Brevon::InputEventEx::GetTouchPointerEventData(*eventSystem);
  EXPECT_EQ(event->position, glm::vec2(150, 150));
  EXPECT_EQ(event->pointerCurrentRaycast.gameObject.get(), button);

  // This point lies outside the button, so refilling the same event object has to drop the earlier
  // hit.
  MoveTo({600, 900});
  Step();
  auto reused = Brevon::InputEventEx::GetEventData(*eventSystem, event);
  EXPECT_EQ(reused, event);
  EXPECT_FALSE(reused->pointerCurrentRaycast.gameObject);
}

}  // namespace
