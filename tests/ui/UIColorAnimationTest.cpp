/*
 * Checks how a step moves the animation's time between 0 and 1 and writes the gradient's colour
 * for that time into the image beside it. The wrap mode decides what happens at an end, the copy
 * mode which channels are written.
 */
#include "ui/UIColorAnimation.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"

namespace {

using Brevon::UIColorAnimation;

class UIColorAnimationTest : public UiTest {
 protected:
  // The random start is off so that times are predictable. Each call makes a new object and points
  // `image` at the newest one.
  UIColorAnimation* Animate(UIColorAnimation::WrapMode wrap) {
    engine::GameObject* object = Element("Glow", {0, 0}, {10, 10});
    image = object->AddComponent<engine::Image>();
    image->color = {0, 0, 0, 0.5f};
    auto* animation = object->AddComponent<UIColorAnimation>();
    animation->randomTime = false;
    animation->wrapMode = wrap;
    animation->gradient.keys = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}};
    return animation;
  }
  engine::Image* image = nullptr;
};

TEST_F(UIColorAnimationTest, ALoopRestartsAtZeroWithoutCarryOver) {
  auto* animation = Animate(UIColorAnimation::WrapMode::Loop);
  animation->time = 0.9f;
  // 0.9 plus 0.2 passes the end; the extra 0.1 is dropped, and the colour is already that of time
  // 0.
  animation->Step(0.2f);
  EXPECT_EQ(animation->time, 0.0f);
  EXPECT_EQ(image->color, glm::vec4(1, 0, 0, 1));
}

TEST_F(UIColorAnimationTest, PingPongTurnsAtTheEndsAndOnceStops) {
  auto* bounce = Animate(UIColorAnimation::WrapMode::PingPong);
  bounce->time = 0.9f;
  // 1.4 is held at 1, not reflected to 0.6; the next step then runs backwards, to 1 - 0.25.
  bounce->Step(0.5f);
  EXPECT_EQ(bounce->time, 1.0f);
  bounce->Step(0.25f);
  EXPECT_FLOAT_EQ(bounce->time, 0.75f);
  auto* once = Animate(UIColorAnimation::WrapMode::Once);
  once->Step(5);
  once->Step(5);
  EXPECT_EQ(once->time, 1.0f);
}

TEST_F(UIColorAnimationTest, CopyModesTakeTheirChannels) {
  auto* animation = Animate(UIColorAnimation::WrapMode::Once);
  animation->time = 0.5f;
  animation->copyMode = UIColorAnimation::CopyMode::RGB;
  // A step of 0 writes the colour without moving time. Halfway, the gradient gives (0.5, 0, 0.5,
  // 0.5).
  animation->Step(0);
  EXPECT_EQ(image->color, glm::vec4(0.5f, 0, 0.5f, 0.5f));
  image->color = {0.2f, 0.2f, 0.2f, 1};
  animation->copyMode = UIColorAnimation::CopyMode::A;
  animation->Step(0);
  EXPECT_EQ(image->color, glm::vec4(0.2f, 0.2f, 0.2f, 0.5f));
}

}  // namespace
