/*
 * Sets a slider from code and by touch, and checks its value, its fill and its change events. The
 * fixture's range of 10 to 20 keeps value and normalized value apart, so mixing them up shows.
 * Reported values collect in `changes`.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using engine::GameObject;
using engine::Image;
using engine::Slider;

namespace {

// A 200x20 slider at (100, 100) with a fill area and a handle area covering it.
class SliderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject* object = Element("Slider", {100, 100}, {200, 20});
    object->AddComponent<Image>();
    GameObject* area = Element("Fill Area", object->transform(), {0, 0}, {200, 20});
    GameObject* fill = Element("Fill", area->transform(), {0, 0}, {0, 0});
    // The fill takes no touches, so presses reach the slider's own image.
    fill->AddComponent<Image>()->raycastTarget = false;
    slider = object->AddComponent<Slider>();
    slider->fillRect = Rect(fill);
    slider->minValue = 10;
    slider->maxValue = 20;
    slider->onValueChanged.Add(*slider, [this](float value) { changes.push_back(value); });
  }

  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderTest, ValuesAreClampedAndShownByTheFill) {
  // (12.5 - 10) / (20 - 10) is 0.25, and the fill's right anchor follows it.
  slider->SetValue(12.5f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  EXPECT_EQ(slider->fillRect->anchorMax, glm::vec2(0.25f, 1.0f));
  slider->SetValue(99);
  EXPECT_FLOAT_EQ(slider->value(), 20);
  // 99 was already clamped to 20, so this sets nothing new and must add no entry to `changes`.
  slider->SetValue(20);
  slider->wholeNumbers = true;
  slider->SetValue(13.6f);
  EXPECT_FLOAT_EQ(slider->value(), 14);
  EXPECT_EQ(changes, (std::vector<float>{12.5f, 20, 14}));
}

struct DirectionCase {
  Slider::Direction direction;
  glm::vec2 press;
  float value;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongItsDirection) {
  // Each press lies a quarter along the slider: x 150 is 50 of 200, y 105 is 5 of 20. That gives
  // 10 + 0.25 * 10 = 12.5, or 17.5 when the direction is reversed.
  const DirectionCase cases[] = {
      {Slider::Direction::LeftToRight, {150, 110}, 12.5f},
      {Slider::Direction::RightToLeft, {150, 110}, 17.5f},
      {Slider::Direction::BottomToTop, {150, 105}, 12.5f},
      {Slider::Direction::TopToBottom, {150, 105}, 17.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    slider->direction = c.direction;
    // Starting from the middle, a value no case expects, proves that the press did the work.
    slider->SetValue(15);
    Press(c.press);
    EXPECT_FLOAT_EQ(slider->value(), c.value);
    Release(c.press);
  }
  slider->direction = Slider::Direction::LeftToRight;
  Press({110, 110});
  MoveTo({200, 110});
  // The slider ends at x 300, so the finger is now 100 past it and the value holds at the maximum.
  MoveTo({400, 110});
  EXPECT_FLOAT_EQ(slider->value(), 20) << "dragging follows at once and stops at the end";
  Release({400, 110});
}

}  // namespace
