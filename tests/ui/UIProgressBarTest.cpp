/*
 * Checks the arithmetic that turns a value and a maximum into a bar width or an image fill, with
 * its limits, and the small colour helpers for images.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/RectTransform.h"
#include "framework/ImageEx.h"
#include "ui/UIProgressBar.h"

namespace {

using UIProgressBarTest = EngineTest;

TEST_F(UIProgressBarTest, WidthFollowsTheValueWithinTheFullBar) {
  auto* object = engine::GameObject::CreateUI("Bar");
  auto* rect = dynamic_cast<engine::RectTransform*>(object->transform());
  rect->sizeDelta = {200, 20};
  auto* bar = object->AddComponent<Brevon::UIProgressBar>();
  struct Case {
    float value;
    float max;
    float width;
  };
  // Three of four gives 200 * 3 / 4 = 150. Above the maximum the bar stays full, below zero it is
  // empty, and a maximum of 0 counts as full instead of dividing by zero.
  const Case cases[] = {{3, 4, 150}, {5, 4, 200}, {1, 0, 200}, {-1, 4, 0}};
  for (const Case& test : cases) {
    // The case before may have narrowed the bar, so each one starts from the full width.
    rect->sizeDelta.x = 200;
    bar->Set(test.value, test.max);
    EXPECT_FLOAT_EQ(rect->rect().width, test.width) << test.value << "/" << test.max;
  }
}

TEST_F(UIProgressBarTest, ImageHelpersSetFillAndAlpha) {
  auto* image = engine::GameObject::CreateUI("Image")->AddComponent<engine::Image>();
  Brevon::ImageEx::SetFillAmount(*image, 5, 0);
  EXPECT_EQ(image->fillAmount, 1.0f);
  Brevon::ImageEx::SetFillAmount(*image, 1, 4);
  EXPECT_EQ(image->fillAmount, 0.25f);
  image->color = {0.2f, 0.4f, 0.6f, 1.0f};
  Brevon::ImageEx::SetColorAlpha(*image, 0.5f);
  EXPECT_EQ(image->color, glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(Brevon::ImageEx::GetAverageColor(nullptr), glm::vec4(1.0f));
  auto texture = std::make_shared<engine::Texture>(2, 1);
  auto& pixels = texture->EditPixels();
  // One red and one blue pixel, four bytes each, average to half red and half blue at full alpha.
  pixels = {255, 0, 0, 255, 0, 0, 255, 255};
  EXPECT_EQ(Brevon::ImageEx::GetAverageColor(texture), glm::vec4(0.5f, 0.0f, 0.5f, 1.0f));
}

}  // namespace
