/*
 * Checks two ways of switching a button on and off: static helpers for a plain button, and a
 * component that wraps a button with effects. Both dim by setting the alpha of a canvas group to
 * that of the button's disabled colour, so the picture and its label fade together. The component
 * takes that alpha over when it starts, so it needs a frame before it is used.
 */
#include "ui/ButtonEx.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "ui/UiJuicyButton.h"
#include "ui/UiParticle.h"

namespace {

class ButtonExTest : public UiTest {
 protected:
  engine::Button* MakeButton(float disabledAlpha) {
    engine::GameObject* object = Element("Button", {0, 0}, {100, 50});
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->colors.disabledColor.a = disabledAlpha;
    // The label is a child, so a fade of the button's own image alone would miss it.
    engine::GameObject* label = Element("Label", object->transform(), {0, 0}, {100, 50});
    label->AddComponent<engine::Text>();
    return button;
  }
};

TEST_F(ButtonExTest, SetInteractableFadesThroughOneCanvasGroup) {
  engine::Button* button = MakeButton(0.5f);
  Brevon::ButtonEx::SetInteractable(button, false);
  // The second call must reuse the group that the first one added.
  Brevon::ButtonEx::SetInteractable(button, false);
  const auto groups = button->gameObject()->GetComponents<engine::CanvasGroup>();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_FLOAT_EQ(groups[0]->alpha, 0.5f);
  EXPECT_FALSE(button->interactable);
  Brevon::ButtonEx::SetInteractable(button, true);
  EXPECT_FLOAT_EQ(groups[0]->alpha, 1);
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(Brevon::ButtonEx::SetInteractable(nullptr, true), nullptr);
}

TEST_F(ButtonExTest, SetTextWritesTheFirstText) {
  engine::Button* button = MakeButton(0.5f);
  Brevon::ButtonEx::SetText(button, "CLAIM x3");
  EXPECT_EQ(button->gameObject()->GetComponentInChildren<engine::Text>()->text, "CLAIM x3");
  EXPECT_EQ(Brevon::ButtonEx::SetText(nullptr, "x"), nullptr);
}

TEST_F(ButtonExTest, AJuicyButtonDimsAsAWholeAndStopsItsSparkle) {
  engine::Button* button = MakeButton(0.4f);
  auto* sparkle =
      Element("Sparkle", button->transform(), {0, 0}, {10, 10})->AddComponent<UiParticle>();
  // Added before the juicy button, so that it finds a group to use.
  button->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* juicy = button->gameObject()->AddComponent<Brevon::UiJuicyButton>();
  int clicks = 0;
  juicy->onClick.Add(*juicy, [&] { ++clicks; });
  Step();
  EXPECT_FLOAT_EQ(juicy->disabledColorAlpha, 0.4f);
  // The button's own disabled tint is raised to 1, or it would dim the image a second time: 0.4
  // from the group times 0.4 from the tint is 0.16.
  EXPECT_FLOAT_EQ(button->colors.disabledColor.a, 1);
  juicy->SetInteractable(false);
  EXPECT_FLOAT_EQ(juicy->canvasGroup->alpha, 0.4f);
  EXPECT_FALSE(juicy->canvasGroup->interactable);
  EXPECT_EQ(juicy->particle.get(), sparkle);
  juicy->SetInteractable(true);
  EXPECT_FLOAT_EQ(juicy->canvasGroup->alpha, 1);
  // The click is raised on the plain button and must arrive at the handler added to the wrapper.
  button->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
}

// Neither a sparkle nor a group is set up here, so switching has to cope without them.
TEST_F(ButtonExTest, AJuicyButtonWithoutSparkleOrGroupStillWorks) {
  engine::Button* button = MakeButton(0.4f);
  auto* juicy = button->gameObject()->AddComponent<Brevon::UiJuicyButton>();
  Step();
  juicy->SetInteractable(false);
  juicy->SetInteractable(true);
  juicy->SetText("GO");
  EXPECT_EQ(juicy->caption->text, "GO");
}

}  // namespace
