/*
 * Checks a button's state, tint and clicks through simulated pointer input. The fixture places one
 * orange button on the canvas, counts its clicks, and reads its colour from the canvas's draw
 * list, where the tint has already been multiplied in.
 */
#include <gtest/gtest.h>

#include <limits>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::Selectable;

namespace {

class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The button covers x 100 to 300 and y 100 to 200, so (150, 150) is on it and (150, 400) is
    // above it.
    GameObject* object = Element("Button", {100, 100}, {200, 100});
    image = object->AddComponent<Image>();
    image->color = {1.0f, 0.5f, 0.0f, 1.0f};
    button = object->AddComponent<Button>();
    button->colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    button->colors.pressedColor = {0.5f, 1.0f, 1.0f, 1.0f};
    button->onClick.Add(*button, [this] { ++clicks; });
  }

  // The colour of the button's first vertex once any colour fade has finished.
  glm::u8vec4 DrawnColor() {
    Step(10);
    return canvas->drawList().vertices.at(0).color;
  }

  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, TintsItsGraphicByState) {
  EXPECT_EQ(DrawnColor(), glm::u8vec4(255, 128, 0, 255));
  EXPECT_EQ(image->color, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f)) << "tints leave the colour alone";

  Press({150, 150});
  EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
  // The pressed tint halves red alone: 1 x 0.5 x 255 rounds to 128, and green stays at 128.
  EXPECT_EQ(DrawnColor(), glm::u8vec4(128, 128, 0, 255));
  Release({150, 150});
  EXPECT_EQ(clicks, 1);

  button->interactable = false;
  // Green is 0.5 x 0.5 x 255 = 63.75, rounded to 64, and alpha is halved too.
  EXPECT_EQ(DrawnColor(), glm::u8vec4(128, 64, 0, 128)) << "the disabled colour";
  Tap({150, 150});
  EXPECT_EQ(clicks, 1) << "a disabled button does not click";

  button->interactable = true;
  EXPECT_EQ(DrawnColor().a, 255);
}

// Comparisons with NaN are false, so a hit test that merely rejects points outside the edges would
// accept one. Some points keep y = 150, which is within the button, so that x alone must rule them
// out.
TEST_F(ButtonTest, APointThatIsNotFiniteHitsNothing) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  for (const glm::vec2 point : {glm::vec2(kInf, kInf), glm::vec2(-kInf, 150), glm::vec2(kNaN, 150),
                                glm::vec2(kNaN, kNaN)}) {
    Tap(point);
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TintFadesOverTheFadeDuration) {
  // A frame runs in the normal state first, so the fade starts from full alpha.
  Step();
  button->interactable = false;
  Step(3);
  const int midway = canvas->drawList().vertices.at(0).color.a;
  EXPECT_GT(midway, 128);
  EXPECT_LT(midway, 255);
  EXPECT_EQ(DrawnColor().a, 128);
}

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverIt) {
  Press({150, 150});
  MoveTo({150, 400});
  Release({150, 400});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->currentState(), Selectable::State::Normal);
}

}  // namespace
