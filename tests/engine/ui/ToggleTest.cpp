/*
 * Taps a toggle and checks its state, its change events and, through the canvas's index count,
 * whether the check mark is drawn.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

using engine::GameObject;
using engine::Image;
using engine::Toggle;

namespace {

using ToggleTest = UiTest;

TEST_F(ToggleTest, ClicksFlipItAndShowOrHideTheCheckMark) {
  GameObject* object = Element("Toggle", {0, 0}, {100, 100});
  object->AddComponent<Image>();
  GameObject* check = Element("Check", object->transform(), {25, 25}, {50, 50});
  Image* mark = check->AddComponent<Image>();
  mark->raycastTarget = false;
  auto* toggle = object->AddComponent<Toggle>();
  toggle->graphic = mark;
  std::vector<bool> changes;
  toggle->onValueChanged.Add(*toggle, [&](bool on) { changes.push_back(on); });
  Step();
  // Each image is one quad of two triangles, six indices, so 12 means both are drawn and 6 means
  // the background alone.
  EXPECT_EQ(canvas->drawList().indices.size(), 12u) << "on: background and check mark";

  Tap({50, 50});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(canvas->drawList().indices.size(), 6u);
  Tap({50, 50});
  EXPECT_TRUE(toggle->isOn());
  // The silent setter already turned it off, so the `SetIsOn(false)` after it changes nothing and
  // `changes` keeps only the two taps.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(false);
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
