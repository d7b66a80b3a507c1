/*
 * Checks the order in which the app drives its UI and rendering modules, first by their positions
 * in the module list and then by the effect: a new button can be tapped at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTest.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace {

using FrameOrderTest = UiTest;

template <class T>
long PositionOf(const engine::App& app) {
  // Returns the index of the first module that is a T, or -1 when there is none.
  const auto& modules = app.drivenModules();
  const auto found = std::find_if(modules.begin(), modules.end(), [](const auto& module) {
    return dynamic_cast<T*>(module.get());
  });
  return found == modules.end() ? -1 : found - modules.begin();
}

TEST_F(FrameOrderTest, TheCanvasIsLaidOutBeforeUiEventsAndBothBeforeRendering) {
  const long layout = PositionOf<engine::CanvasUpdater>(*app);
  const long events = PositionOf<engine::EventSystem>(*app);
  const long render = PositionOf<engine::RenderSystem>(*app);
  // A missing module gives -1, which would pass as being first. Once layout is known to be
  // present, the comparisons below rule out -1 for the others.
  ASSERT_GE(layout, 0);
  EXPECT_LT(layout, events);
  EXPECT_LT(events, render);
}

TEST_F(FrameOrderTest, AButtonMadeThisFrameTakesThisFramesTap) {
  engine::GameObject* object = Element("Play", {100, 100}, {200, 80});
  object->AddComponent<engine::Image>();
  int clicks = 0;
  object->AddComponent<engine::Button>()->onClick.Add(*object, [&] { ++clicks; });
  // No frame is stepped between creating the button and this tap at its centre, so its layout has
  // to be ready before the events are handled.
  Tap({200, 140});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
