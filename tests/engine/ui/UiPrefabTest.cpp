/*
 * Builds whole screens from JSON templates and checks that components, references and assets come
 * out as written. The first test writes its own small template and image into a temporary asset
 * folder; the second loads the game's main screen. In both, the path is the same:
 * `Resources::Load` reads the prefab, `Instantiate` builds it under the canvas, and the test looks
 * up objects by their path below the screen's root. Both also demand that no error was logged on
 * the way.
 */
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "UiTest.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "profile/OroProfile.h"
#include "profile/Profile.h"

using engine::GameObject;
using engine::Prefab;
using engine::Resources;

namespace {

// One opaque red pixel.
const std::string kRedPixel(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
    "\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63"
    "\xf8\xcf\xc0\xf0\x1f\x00\x05\x00\x01\xff\x89\x99\x3d\x1d\x00\x00\x00\x00\x49\x45\x4e\x44"
    "\xae\x42\x60\x82",
    70);

using UiPrefabTest = UiTest;

TEST_F(UiPrefabTest, ScreenTemplatesArePlainJson) {
  AssetFolder assets;
  // The image data contains zero bytes, which is why the string is built with an explicit length;
  // without it the data would end at the first zero.
  assets.Write("Ui/Red", kRedPixel, ".png");
  // The template shows the conventions a screen relies on. A reference such as "#Volume/Fill" is a
  // path from the template's root, not from the object that holds it. Enums are plain numbers, so
  // renumbering one changes what existing templates mean: alignment 4 must stay `MiddleCenter` and
  // movementType 2 `Clamped`. Vectors and colours are both written with x, y, z and w, where w is
  // a colour's alpha.
  assets.Write("States/Sample", R"({
    "name": "Sample",
    "rect": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}},
    "components": [{"type": "CanvasGroup", "alpha": 0.5, "interactable": true}],
    "children": [
      {"name": "Play",
       "rect": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0}, "pivot": {"x": 0, "y": 0},
                "anchoredPosition": {"x": 100, "y": 100}, "sizeDelta": {"x": 200, "y": 80}},
       "components": [
         {"type": "Image", "sprite": "Ui/Red", "imageType": 1, "fillAmount": 0.5},
         {"type": "Button", "targetGraphic": "#Play", "colors": {"disabledColor": {"x": 1, "y": 1, "z": 1, "w": 0.25}}}],
       "children": [
         {"name": "Label", "rect": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}},
          "components": [{"type": "Text", "text": "PLAY", "font": "DejaVuSans-Bold", "fontSize": 32,
                          "alignment": 4, "raycastTarget": false}]}]},
      {"name": "Volume",
       "rect": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0}, "pivot": {"x": 0, "y": 0},
                "anchoredPosition": {"x": 100, "y": 300}, "sizeDelta": {"x": 200, "y": 20}},
       "components": [{"type": "Image"}, {"type": "Slider", "fillRect": "#Volume/Fill", "value": 0.5}],
       "children": [{"name": "Fill", "rect": {}, "components": [{"type": "Image", "raycastTarget": false}]}]},
      {"name": "Sound",
       "rect": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0}, "anchoredPosition": {"x": 500, "y": 500}},
       "components": [{"type": "Image"}, {"type": "Toggle", "isOn": false, "graphic": "#Sound/Check"}],
       "children": [{"name": "Check", "rect": {}, "components": [{"type": "Image"}]}]},
      {"name": "List",
       "rect": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0}, "anchoredPosition": {"x": 500, "y": 800}},
       "components": [{"type": "Image"}, {"type": "Mask", "showMaskGraphic": false},
                      {"type": "ScrollRect", "content": "#List/Content", "horizontal": false, "movementType": 2}],
       "children": [{"name": "Content", "rect": {"sizeDelta": {"x": 100, "y": 400}}}]}
    ]
  })");
  // The path is the one given to `Write`, without an extension, so both files have to be in the
  // folder before this call.
  GameObject* screen =
      engine::Instantiate(Resources::Load<Prefab>("States/Sample"), canvas->transform());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 0u);

  auto* play = screen->transform()->Find("Play")->gameObject();
  auto* button = play->GetComponent<engine::Button>();
  auto* image = play->GetComponent<engine::Image>();
  ASSERT_NE(button, nullptr);
  // "#Play" names the very object the button sits on, so the reference has to resolve to the image
  // beside it. Comparing pointers proves that it is this image and not merely some image.
  EXPECT_EQ(button->targetGraphic.get(), image);
  EXPECT_FLOAT_EQ(button->colors.disabledColor.w, 0.25f);
  ASSERT_NE(image->sprite, nullptr);
  // The first byte is the red channel of the single pixel, so 255 shows that the picture itself
  // was decoded, not just that a sprite object exists.
  EXPECT_EQ(image->sprite->texture()->pixels()[0], 255);
  EXPECT_EQ(image->type, engine::Image::Type::Filled);
  auto* label = screen->transform()->Find("Play/Label")->gameObject()->GetComponent<engine::Text>();
  EXPECT_EQ(label->font->name(), "DejaVuSans-Bold");
  EXPECT_EQ(label->alignment, engine::TextAnchor::MiddleCenter);

  auto* slider = screen->transform()->Find("Volume")->gameObject()->GetComponent<engine::Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  // No code has set the value here, so the fill must be brought into line with it while the screen
  // is built.
  EXPECT_EQ(slider->fillRect->anchorMax.x, 0.5f) << "the fill shows the authored value";
  auto* toggle = screen->transform()->Find("Sound")->gameObject()->GetComponent<engine::Toggle>();
  EXPECT_FALSE(toggle->isOn());
  auto* scroll =
      screen->transform()->Find("List")->gameObject()->GetComponent<engine::ScrollRect>();
  // The reference points at a child that comes later in the JSON than the component naming it, so
  // references can only be resolved once the children exist.
  EXPECT_EQ(scroll->content.get(), screen->transform()->Find("List/Content"));
  EXPECT_EQ(scroll->movementType, engine::ScrollRect::MovementType::Clamped);

  int clicks = 0;
  button->onClick.Add(*button, [&] { ++clicks; });
  // The button covers x 100 to 300 and y 100 to 180. The label stretches over all of it, but has
  // `raycastTarget` off, so the tap reaches the button.
  Tap({150, 140});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiPrefabTest, MainScreenShowsItsTitleAndPlayButton) {
  Oro::Profile::Initialize();  // the home screen prepares the player's next level
  GameObject* screen =
      engine::Instantiate(Resources::Load<Prefab>("States/State_Main"), canvas->transform());
  ASSERT_NE(screen, nullptr);
  Step(90);  // the screen's elements animate in first
  EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 0u);
  auto* title = screen->transform()->Find("Title/Word")->gameObject()->GetComponent<engine::Text>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "ORO");
  auto* play = screen->transform()->Find("TapToPlay")->gameObject();
  ASSERT_NE(play->GetComponent<engine::Button>(), nullptr);
  // Corner 0 is the lower left and corner 2 the upper right. The expected button is 500 by 130 and
  // centred across the 720 wide screen: (110 + 610) / 2 is 360.
  const auto corners = Rect(play)->GetWorldCorners();
  EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(110, 185));
  EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(610, 315));
  // Only a lower bound is checked, so the panel, button and texts may share some draw commands.
  EXPECT_GT(canvas->drawList().commands.size(), 2u) << "panel, button and two texts";
}

}  // namespace
