/*
 * Checks how a SpriteRenderer turns its sprite, tint and transform into a DrawItem and into world
 * bounds. The fixture puts one renderer at x = 10 without a sprite, so a test assigns one before
 * it expects Fill to succeed. Corner then maps points of the item's quad through its model matrix,
 * so that world positions can be compared.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "EngineTest.h"

using engine::DrawItem;
using engine::GameObject;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Texture;

namespace {

class SpriteRendererTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* face = GameObject::Create("Face");
    face->transform()->SetPosition({10, 0, 0});
    renderer = face->AddComponent<SpriteRenderer>();
  }

  glm::vec3 Corner(const DrawItem& item, float x, float y) const {
    return glm::vec3(item.model * glm::vec4(x, y, 0.0f, 1.0f));
  }

  SpriteRenderer* renderer = nullptr;
  std::shared_ptr<Texture> sheet = std::make_shared<Texture>(400, 100);
};

TEST_F(SpriteRendererTest, QuadCoversTheSpriteAtOneUnitPerHundredPixelsAroundItsPivot) {
  // The right half of the sheet, pivot at its lower-left corner.
  renderer->sprite = Sprite::Create(sheet, {200, 0, 200, 100}, {0, 0});
  DrawItem item;
  ASSERT_TRUE(renderer->Fill(item));
  // 200x100 pixels make 2x1 units. With the pivot in the corner the quad runs from the object's
  // own (10, 0) to (12, 1), and u starts at 200 / 400 = 0.5.
  EXPECT_EQ(Corner(item, -0.5f, -0.5f), glm::vec3(10, 0, 0));
  EXPECT_EQ(Corner(item, 0.5f, 0.5f), glm::vec3(12, 1, 0));
  EXPECT_EQ(item.uvRect, glm::vec4(0.5f, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(item.texture, sheet);
  EXPECT_TRUE(item.transparent);
  const engine::Bounds bounds = renderer->bounds();
  EXPECT_EQ(bounds.center, glm::vec3(11, 0.5f, 0));
  EXPECT_EQ(bounds.extents, glm::vec3(1, 0.5f, 0));
}

TEST_F(SpriteRendererTest, ColourTintsTheMaterialColour) {
  renderer->sprite = Sprite::Create(sheet, {0, 0, 100, 100});
  renderer->color = {1, 0.5f, 1, 0.5f};
  renderer->material()->color = {0.5f, 1, 1, 1};
  DrawItem item;
  ASSERT_TRUE(renderer->Fill(item));
  // Tint and material colour multiply channel by channel: red 1 x 0.5, green 0.5 x 1, alpha 0.5 x
  // 1.
  EXPECT_EQ(item.color, glm::vec4(0.5f, 0.5f, 1, 0.5f));
}

TEST_F(SpriteRendererTest, NothingIsDrawnWithoutASprite) {
  DrawItem item;
  EXPECT_FALSE(renderer->Fill(item));
  EXPECT_EQ(renderer->bounds().extents, glm::vec3(0.0f));
}

}  // namespace
