/*
 * Checks the geometry and texture coordinates an Image writes to the draw list. The fixture's
 * image is the sole graphic, so the whole list belongs to it and can be measured by area and
 * bounds. Fill cases reuse that image and change its settings, and DrawnArea steps a frame before
 * it measures, so bounds are read after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

using engine::GameObject;
using engine::Image;

namespace {

// A 100x100 image at (100, 100), drawn alone.
class ImageTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    image = Element("Image", {100, 100}, {100, 100})->AddComponent<Image>();
  }

  // Area covered by the drawn triangles, in square pixels.
  float DrawnArea() {
    Step();
    const auto& list = canvas->drawList();
    float area = 0;
    // Adding 2 to i, not subtracting from the size, keeps the unsigned comparison right for an
    // empty list, where the area stays 0.
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
      const glm::vec2 a = list.vertices[list.indices[i]].position;
      const glm::vec2 b = list.vertices[list.indices[i + 1]].position;
      const glm::vec2 c = list.vertices[list.indices[i + 2]].position;
      // Half the cross product of two edges; the absolute value makes the winding order
      // irrelevant.
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }

  Image* image = nullptr;
};

// Area alone cannot tell a left fill from a right one, so a case also gives the bounds as minimum
// x, minimum y, maximum x and maximum y.
struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float area;
  // Where the drawn part starts and ends; the lower-left and upper-right corners.
  glm::vec4 bounds;
};

TEST_F(ImageTest, FilledImagesShowTheirFillAmount) {
  image->type = Image::Type::Filled;
  // The area is the fill amount, held to at most 1, times 10000. Radial fills turn about the
  // centre (150, 150), with origins 0 bottom, 1 right and 2 top. An eighth anticlockwise from the
  // right ends at the upper-right corner: a triangle of 50 x 50 / 2 = 1250.
  const FillCase cases[] = {
      {"left", Image::FillMethod::Horizontal, 0, true, 0.3f, 3000, {100, 100, 130, 200}},
      {"right", Image::FillMethod::Horizontal, 1, true, 0.3f, 3000, {170, 100, 200, 200}},
      {"bottom", Image::FillMethod::Vertical, 0, true, 0.75f, 7500, {100, 100, 200, 175}},
      {"top", Image::FillMethod::Vertical, 1, true, 0.75f, 7500, {100, 125, 200, 200}},
      {"empty", Image::FillMethod::Horizontal, 0, true, 0, 0, {}},
      {"clamped", Image::FillMethod::Vertical, 0, true, 2, 10000, {100, 100, 200, 200}},
      {"radial quarter, clockwise from the bottom",
       Image::FillMethod::Radial360,
       0,
       true,
       0.25f,
       2500,
       {100, 100, 150, 150}},
      {"radial quarter, anticlockwise from the bottom",
       Image::FillMethod::Radial360,
       0,
       false,
       0.25f,
       2500,
       {150, 100, 200, 150}},
      {"radial half from the top",
       Image::FillMethod::Radial360,
       2,
       true,
       0.5f,
       5000,
       {150, 100, 200, 200}},
      {"radial eighth from the right",
       Image::FillMethod::Radial360,
       1,
       false,
       0.125f,
       1250,
       {150, 150, 200, 200}},
      {"radial full", Image::FillMethod::Radial360, 3, true, 1, 10000, {100, 100, 200, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    EXPECT_NEAR(DrawnArea(), c.area, 0.5f);
    // An empty fill has no vertices to take bounds from.
    if (c.area > 0) {
      const glm::vec4 bounds = DrawnBounds(canvas->drawList());
      EXPECT_NEAR(bounds.x, c.bounds.x, 1e-3f);
      EXPECT_NEAR(bounds.y, c.bounds.y, 1e-3f);
      EXPECT_NEAR(bounds.z, c.bounds.z, 1e-3f);
      EXPECT_NEAR(bounds.w, c.bounds.w, 1e-3f);
    }
  }
}

TEST_F(ImageTest, SpritesAreSampledUprightAndMayKeepTheirAspect) {
  auto texture = std::make_shared<engine::Texture>(64, 32);
  // The sprite is the texture's lower-left 32x16 block; rows are stored from the top.
  image->sprite = engine::Sprite::Create(texture, {0, 0, 32, 16});
  Step();
  const auto& list = canvas->drawList();
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.commands[0].texture, texture);
  EXPECT_EQ(list.vertices[0].uv, glm::vec2(0.0f, 1.0f)) << "lower left samples the bottom row";
  // The upper-right corner: u is 32 / 64, and v is 1 - 16 / 32 because v counts down from the top
  // row.
  EXPECT_EQ(list.vertices[2].uv, glm::vec2(0.5f, 0.5f));

  image->preserveAspect = true;
  // The sprite is twice as wide as high, so the 100x100 rectangle keeps its width and shows 100 x
  // 50.
  EXPECT_NEAR(DrawnArea(), 5000, 0.5f);
  const glm::vec4 bounds = DrawnBounds(canvas->drawList());
  EXPECT_NEAR(bounds.y, 100, 1e-3f) << "shrunk towards the pivot, here the lower-left corner";
  EXPECT_NEAR(bounds.w, 150, 1e-3f);
  EXPECT_NEAR(bounds.z, 200, 1e-3f);
}

}  // namespace
