/*
 * Checks how canvas groups combine down the tree and what that does to drawing and to pointer
 * input. The first test reads the combined state directly, the second reads the alpha that reaches
 * the vertices, and the third taps through overlapping elements while group settings change.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Image;

namespace {

using CanvasGroupTest = UiTest;

CanvasGroup* Group(GameObject* object, float alpha, bool interactable, bool blocks,
                   bool ignoreParents = false) {
  auto* group = object->AddComponent<CanvasGroup>();
  group->alpha = alpha;
  group->interactable = interactable;
  group->blocksRaycasts = blocks;
  group->ignoreParentGroups = ignoreParents;
  return group;
}

// Alpha multiplies down the tree, and a flag is true when it is true in each group that counts.
// The panel gets 0.5 x 0.5 = 0.25 and is not interactable, and the row, having no group, inherits
// exactly that. The popup ignores its parents, so its own 0.8 and flags stand alone.
TEST_F(CanvasGroupTest, GroupsCombineDownTheTreeUntilOneIgnoresItsParents) {
  GameObject* screen = Element("Screen", {0, 0}, {720, 1280});
  Group(screen, 0.5f, true, true);
  GameObject* panel = Element("Panel", screen->transform(), {0, 0}, {400, 400});
  Group(panel, 0.5f, false, true);
  GameObject* row = Element("Row", panel->transform(), {0, 0}, {400, 100});
  GameObject* popup = Element("Popup", row->transform(), {0, 0}, {100, 100});
  CanvasGroup* own = Group(popup, 0.8f, true, false, true);

  struct Expected {
    GameObject* object;
    float alpha;
    bool interactable, blocksRaycasts;
  };
  for (const Expected& e :
       {Expected{screen, 0.5f, true, true}, Expected{panel, 0.25f, false, true},
        Expected{row, 0.25f, false, true}, Expected{popup, 0.8f, true, false}}) {
    SCOPED_TRACE(e.object->name());
    const CanvasGroup::State state = CanvasGroup::Inherited(e.object->transform());
    EXPECT_FLOAT_EQ(state.alpha, e.alpha);
    EXPECT_EQ(state.interactable, e.interactable);
    EXPECT_EQ(state.blocksRaycasts, e.blocksRaycasts);
  }
  own->SetEnabled(false);
  // With its group disabled, the popup also loses the cut-off from its parents and falls back to
  // the row's 0.25.
  EXPECT_FLOAT_EQ(CanvasGroup::Inherited(popup->transform()).alpha, 0.25f)
      << "a disabled group counts for nothing";
}

TEST_F(CanvasGroupTest, AlphaMultipliesIntoWhatIsDrawn) {
  GameObject* outer = Element("Outer", {0, 0}, {100, 100});
  Group(outer, 0.5f, true, true);
  GameObject* inner = Element("Inner", outer->transform(), {0, 0}, {50, 50});
  Group(inner, 0.5f, true, true);
  inner->AddComponent<Image>()->color = {1, 1, 1, 0.8f};
  Step();
  ASSERT_FALSE(canvas->drawList().vertices.empty());
  // The image's own alpha takes part as well: 0.8 x 0.5 x 0.5 = 0.2, and 0.2 x 255 = 51.
  EXPECT_EQ(canvas->drawList().vertices[0].color.a, 51) << "0.8 x 0.5 x 0.5 of 255";
}

TEST_F(CanvasGroupTest, GroupsDecideWhatThePointerCanUse) {
  GameObject* object = Element("Button", {0, 0}, {200, 200});
  object->AddComponent<Image>();
  auto* button = object->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add(*button, [&] { ++clicks; });
  // Created after the button under the same parent, so it lies above it and also covers the tapped
  // point.
  GameObject* cover = Element("Cover", {0, 0}, {400, 400});
  cover->AddComponent<Image>();
  CanvasGroup* coverGroup = Group(cover, 1, true, true);

  Tap({50, 50});
  EXPECT_EQ(clicks, 0) << "the cover is on top";
  coverGroup->blocksRaycasts = false;
  Tap({50, 50});
  EXPECT_EQ(clicks, 1) << "a cover that does not block lets the tap through";

  // The cover no longer blocks, so a missing click now comes from the button's own group.
  CanvasGroup* buttonGroup = Group(object, 1, false, true);
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->currentState(), engine::Selectable::State::Disabled);
  // The button's own interactable flag was never touched, so allowing the group again is enough to
  // make it click.
  buttonGroup->interactable = true;
  Tap({50, 50});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
