/*
 * Scrolls a tall column inside a smaller view by finger, wheel and code, and checks where the
 * content ends up. The tests read the vertical position through `offset()`, which is 0 with the
 * top showing and 600 with the bottom showing, the 900 of content less the 300 of view. Gestures
 * step the engine frame by frame, so drag, glide and spring-back play out as they would on screen.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

using engine::GameObject;
using engine::Image;
using engine::Input;
using engine::ScrollRect;

namespace {

// A 300x300 view at (100, 100) over a 300x900 column of content, top edges together.
class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameObject* view = Element("View", {100, 100}, {300, 300});
    view->AddComponent<Image>();
    GameObject* column = Element("Content", view->transform(), {0, 0}, {300, 900});
    content = Rect(column);
    // `Element` anchors at the lower left; moving anchors and pivot to the top left makes position
    // 0 mean that the top edges meet, and scrolling down raises y.
    content->anchorMin = content->anchorMax = content->pivot = glm::vec2(0, 1);
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
  }

  float offset() const { return content->anchoredPosition.y; }

  engine::RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ContentFollowsTheDragAndGlidesOnAfterRelease) {
  Press({250, 150});
  for (int y = 180; y <= 300; y += 30) {
    MoveTo({250, static_cast<float>(y)});
    EXPECT_FLOAT_EQ(offset(), y - 150.0f);
  }
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0) << "vertical only";
  Release({250, 300});
  EXPECT_GT(scroll->velocity().y, 0);
  const float released = offset();
  Step(10);
  const float glided = offset() - released;
  EXPECT_GT(glided, 0);
  Step(10);
  EXPECT_LT(offset() - released - glided, glided) << "the glide slows down";
  Step(300);
  EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
  EXPECT_LE(offset(), 600.0f + 1e-3f);
}

TEST_F(ScrollRectTest, ElasticContentIsPulledBackPastAnEdge) {
  // Without inertia only the elastic pull moves the content after the release.
  scroll->inertia = false;
  Press({250, 350});
  MoveTo({250, 300});
  // The finger is now 100 below its start, yet the content must lag behind -100.
  MoveTo({250, 250});
  EXPECT_LT(offset(), 0);
  EXPECT_GT(offset(), -100) << "dragging past the edge gives less than the finger moved";
  Release({250, 250});
  Step(60);
  EXPECT_NEAR(offset(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  // Three upward drags of 240 ask for 720 in total, more than the 600 there is, so the content
  // stops at its lower end.
  Drag({250, 150}, {250, 390});
  Drag({250, 150}, {250, 390});
  Drag({250, 150}, {250, 390});
  Step(120);
  EXPECT_FLOAT_EQ(offset(), 600);
  Drag({250, 350}, {250, 110});
  EXPECT_LE(offset(), 600);
  EXPECT_GE(offset(), 0);
}

TEST_F(ScrollRectTest, NormalizedPositionAndTheWheel) {
  Step();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the top shows";
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(offset(), 600);
  // The normalized position runs against the offset: 1 is offset 0, 0 is offset 600, and 0.5 is
  // 300.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(offset(), 300);

  std::vector<glm::vec2> changes;
  scroll->onValueChanged.Add(*scroll, [&](glm::vec2 position) { changes.push_back(position); });
  Input::PointerMove({250, 250});
  Input::Scroll({0, -1});
  Step();
  EXPECT_FLOAT_EQ(offset(), 300 + scroll->scrollSensitivity)
      << "turning towards the user shows what is below";
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_LT(changes[0].y, 0.5f);
}

TEST_F(ScrollRectTest, ItemsClickWhenTappedButNotWhenScrolled) {
  // The item fills the top 100 of the column, which is y 300 to 400 on screen before any
  // scrolling, so a tap at 350 hits it.
  GameObject* item = Element("Item", content, {0, 800}, {300, 100});
  item->AddComponent<Image>();
  int clicks = 0;
  item->AddComponent<engine::Button>()->onClick.Add(*item, [&] { ++clicks; });
  Tap({250, 350});
  EXPECT_EQ(clicks, 1);
  // Press and release both start on the item, but the 30 units between them turn the gesture into
  // a scroll and cancel the click.
  Drag({250, 350}, {250, 380});
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(offset(), 0);
}

}  // namespace
