/*
 * Checks canvas scaling, layout, nesting, masking and mesh rebuilding. Tests change the screen or
 * the canvas settings, step a frame so the layout catches up, and then read rectangles, corners or
 * the draw list. Layout sizes are in canvas units, while world corners and drawn vertices are in
 * screen pixels, so the two differ by the scale factor.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "UiTest.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

using engine::Canvas;
using engine::GameObject;
using engine::Graphic;
using engine::Image;
using engine::Input;

namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-3f)))
      << actual.x << "," << actual.y << " expected " << expected.x << "," << expected.y;
}

// Fills its rectangle with one triangle and counts how often it was asked to.
class Triangle : public Graphic {
 public:
  int populated = 0;
  void OnPopulateMesh(engine::VertexHelper& mesh) override {
    ++populated;
    // The vertices run lower left, lower right, upper right, so vertex 1 shows both the position
    // and the width of the rectangle.
    const engine::Rect area = meshRect();
    mesh.AddVert(area.min(), color, {0, 0});
    mesh.AddVert({area.max().x, area.y}, color, {1, 0});
    mesh.AddVert(area.max(), color, {1, 1});
    mesh.AddTriangle(0, 1, 2);
  }
};

using CanvasTest = UiTest;

// A match of 0 follows the width and 1 follows the height. The mode comes last with a default, so
// most cases can leave it out.
struct ScaleCase {
  int width, height;
  float match;
  float scaleFactor;
  glm::vec2 canvasSize;
  Canvas::ScreenMatchMode mode = Canvas::ScreenMatchMode::MatchWidthOrHeight;
};

TEST_F(CanvasTest, ScaleFactorMatchesTheReferenceResolution) {
  // The reference is 720 x 1280. At 720 x 2560 the width ratio is 1 and the height ratio 2, and a
  // match of 0.5 blends them as powers: 2 to the 0.5 = 1.41421, giving a canvas width of 720 /
  // 1.41421 = 509.117. Expand takes the smaller ratio instead: at 360 x 800 that is 0.5 rather
  // than 0.625.
  const ScaleCase cases[] = {
      {720, 1280, 0.5f, 1, {720, 1280}},
      {1440, 2560, 0, 2, {720, 1280}},
      {1080, 1920, 1, 1.5f, {720, 1280}},
      {720, 2560, 0, 1, {720, 2560}},
      {720, 2560, 1, 2, {360, 1280}},
      {720, 2560, 0.5f, 1.41421f, {509.117f, 1810.193f}},
      // Expand keeps the whole reference area on a tall phone and on a landscape window.
      {360, 800, 0.5f, 0.5f, {720, 1600}, Canvas::ScreenMatchMode::Expand},
      {1280, 720, 0.5f, 0.5625f, {2275.556f, 1280}, Canvas::ScreenMatchMode::Expand},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Input::SetScreen(c.width, c.height, 320);
    canvas->matchWidthOrHeight = c.match;
    canvas->screenMatchMode = c.mode;
    Step();
    EXPECT_NEAR(canvas->scaleFactor, c.scaleFactor, 1e-4f);
    ExpectNear(Rect(canvas->gameObject())->rect().size(), c.canvasSize);
  }
}

TEST_F(CanvasTest, ConstantPixelSizeKeepsTheAuthoredFactor) {
  canvas->uiScaleMode = Canvas::ScaleMode::ConstantPixelSize;
  canvas->scaleFactor = 4;
  Step();
  // In the scaling mode the step writes this field; here it must stay as set, and the canvas size
  // follows from it: 720 / 4 = 180 and 1280 / 4 = 320.
  EXPECT_FLOAT_EQ(canvas->scaleFactor, 4);
  ExpectNear(Rect(canvas->gameObject())->rect().size(), {180, 320});
}

TEST_F(CanvasTest, ElementsAndNestedCanvasesLandOnScaledScreenPixels) {
  // Twice the reference in both directions, so each canvas unit covers two pixels.
  Input::SetScreen(1440, 2560, 320);
  GameObject* panel = Element("Panel", {100, 200}, {50, 50});
  panel->AddComponent<Image>();
  Canvas* nested = MakeCanvas("Nested", canvas->transform());
  GameObject* inner = Element("Inner", nested->transform(), {10, 10}, {20, 30});
  inner->AddComponent<Image>();
  Step();

  const auto corners = Rect(panel)->GetWorldCorners();
  // Corner 0 is the lower left and corner 2 the upper right: (100, 200) x 2 and (150, 250) x 2.
  ExpectNear(glm::vec2(corners[0]), {200, 400});
  ExpectNear(glm::vec2(corners[2]), {300, 500});
  EXPECT_FLOAT_EQ(nested->scaleFactor, 2);
  // The nested canvas is a default 100x100 rectangle centred on the 720x1280 root.
  const auto innerCorners = Rect(inner)->GetWorldCorners();
  ExpectNear(glm::vec2(innerCorners[0]), {(310 + 10) * 2, (590 + 10) * 2});
  ExpectNear(glm::vec2(innerCorners[2]), {(310 + 30) * 2, (590 + 40) * 2});
  // Both draw into the root's list, in screen pixels.
  const glm::vec4 bounds = DrawnBounds(canvas->drawList());
  // The bounds span both images: the low corner comes from the panel, and the high one, (340, 630)
  // x 2, from the inner element.
  ExpectNear(glm::vec2(bounds), {200, 400});
  ExpectNear(glm::vec2(bounds.z, bounds.w), {680, 1260});
}

TEST_F(CanvasTest, NestedCanvasOverridingSortingDrawsItsOwnList) {
  Element("Back", {0, 0}, {10, 10})->AddComponent<Image>();
  Canvas* nested = MakeCanvas("Overlay", canvas->transform());
  nested->overrideSorting = true;
  nested->sortingOrder = 5;
  Element("Front", nested->transform(), {0, 0}, {10, 10})->AddComponent<Image>();
  Step();
  // One image is a quad of two triangles, so 6 indices in each list mean that neither image landed
  // in the other's list or was drawn twice.
  EXPECT_EQ(canvas->drawList().indices.size(), 6u);
  EXPECT_EQ(nested->drawList().indices.size(), 6u);
  EXPECT_EQ(nested->drawList().sortingOrder, 5);

  nested->SetEnabled(false);
  Step();
  // A count of 12 would mean that the front image had fallen back into the root's list.
  EXPECT_EQ(canvas->drawList().indices.size(), 6u) << "a disabled nested canvas hides its subtree";
}

TEST_F(CanvasTest, MaskClipsWhatIsBelowIt) {
  GameObject* window = Element("Window", {100, 100}, {200, 300});
  window->AddComponent<Image>();
  auto* mask = window->AddComponent<engine::Mask>();
  // Larger than the window and shifted by -50, so it sticks out on each side and really needs
  // clipping.
  Element("Content", window->transform(), {-50, -50}, {400, 400})->AddComponent<Image>();
  Step();
  const auto& commands = canvas->drawList().commands;
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_LT(commands[0].clip.z, 0) << "the mask's own graphic is not clipped by itself";
  // The clip is stored as position and size; as two corners it would end in 300, 400.
  EXPECT_EQ(commands[1].clip, glm::vec4(100, 100, 200, 300));

  mask->showMaskGraphic = false;
  Step();
  // The command left is the content's, so hiding the mask's graphic takes away its quad but not
  // the element below it.
  ASSERT_EQ(canvas->drawList().commands.size(), 1u);
  EXPECT_EQ(canvas->drawList().indices.size(), 6u);
}

TEST_F(CanvasTest, MeshesAreRebuiltOnlyWhenSomethingShapingThemChanged) {
  GameObject* object = Element("Triangle", {10, 10}, {100, 50});
  auto* triangle = object->AddComponent<Triangle>();
  // Headless frames are not drawn: the draw list, and the meshes in it, are built when asked for.
  const auto built = [&] {
    canvas->drawList();
    return triangle->populated;
  };
  Step(3);
  EXPECT_EQ(triangle->populated, 0) << "a frame nobody draws builds no mesh";
  EXPECT_EQ(built(), 1);
  ASSERT_EQ(canvas->drawList().vertices.size(), 3u);
  // The right edge is at 10 + 100 = 110. These extra reads of the draw list must not rebuild the
  // mesh, or the count of 1 checked after the move would fail.
  ExpectNear(canvas->drawList().vertices[1].position, {110, 10});

  // Moving changes where it is drawn, not its mesh.
  Rect(object)->anchoredPosition = {20, 10};
  Step();
  EXPECT_EQ(built(), 1);
  ExpectNear(canvas->drawList().vertices[1].position, {120, 10});

  triangle->color = {1, 0, 0, 1};
  Step();
  // Colour, size and an explicit dirty call each cost exactly one rebuild, so the count rises by
  // one per change.
  EXPECT_EQ(built(), 2);
  Rect(object)->sizeDelta = {200, 50};
  Step();
  EXPECT_EQ(built(), 3);
  triangle->SetVerticesDirty();
  Step();
  EXPECT_EQ(built(), 4);
  EXPECT_EQ(canvas->drawList().vertices[0].color, glm::u8vec4(255, 0, 0, 255));
}

TEST_F(CanvasTest, WorldSpaceCanvasIsLaidOutButNotDrawn) {
  // Set before the first step, so the canvas has not been through a frame in another mode. The
  // image would otherwise add vertices to the list.
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  GameObject* panel = Element("Panel", {0, 0}, {10, 10});
  panel->AddComponent<Image>();
  Step();
  EXPECT_TRUE(canvas->drawList().vertices.empty());
}

}  // namespace
