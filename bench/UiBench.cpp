/*
 * Times the UI's per-frame work on a fixed screen by calling the canvas updater and the event
 * system directly, without whole app frames. The three benchmarks each build their own UiScene:
 * the first measures layout and pointer routing, the second layout and drawing with nothing
 * changed, the third both while ten texts change. In the constructor one app frame runs after the
 * tree is built, so the loops start from a screen that has already been through a frame.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdater.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

// The object must come from CreateUI, since its transform is cast to RectTransform without a
// check.
engine::RectTransform* Place(GameObject* object, glm::vec2 anchorMin, glm::vec2 anchorMax,
                             glm::vec2 position, glm::vec2 size) {
  auto* rect = static_cast<engine::RectTransform*>(object->transform());
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

// A screen of 300 UI elements: ten panels with a canvas group, a title and seven rows of a
// background, an icon, a label and a button; every other panel masks its rows.
struct UiScene {
  // Each panel brings 30 elements: itself, its title and seven rows of four, so ten panels make
  // 300. The app is created before the objects.
  UiScene() {
    engine::Log::SetEcho(false);
    app = std::make_unique<engine::App>();
    canvas = GameObject::CreateUI("Canvas")->AddComponent<engine::Canvas>();
    for (int p = 0; p < 10; ++p) {
      GameObject* panel = GameObject::CreateUI("Panel", canvas->transform());
      // Two columns and five rows: p % 2 picks x 180 or 540, and the integer division p / 2 picks
      // y from 128 to 1152. Panel 5 lands at (540, 640).
      Place(panel, {0, 0}, {0, 0}, {180.0f + (p % 2) * 360, 128.0f + (p / 2) * 256}, {340, 240});
      panel->AddComponent<engine::Image>()->color = {0.1f, 0.1f, 0.2f, 0.8f};
      panel->AddComponent<engine::CanvasGroup>();
      if (p % 2 == 0) panel->AddComponent<engine::Mask>();
      GameObject* title = GameObject::CreateUI("Title", panel->transform());
      Place(title, {0, 1}, {1, 1}, {0, -15}, {0, 30});
      auto* titleText = title->AddComponent<engine::Text>();
      titleText->text = "Panel " + std::to_string(p);
      titleText->fontSize = 20;
      for (int r = 0; r < 7; ++r) AddRow(panel, r);
    }
    app->Frame(1.0 / 60.0);
  }

  static void AddRow(GameObject* panel, int index) {
    GameObject* row = GameObject::CreateUI("Row", panel->transform());
    // Rows hang from the panel's top edge, 28 apart and 26 high, at -45 for row 0 down to -213 for
    // row 6, which keeps them within the panel's height of 240.
    Place(row, {0, 1}, {1, 1}, {0, -45.0f - index * 28.0f}, {-10, 26});
    row->AddComponent<engine::Image>()->color = {1, 1, 1, 0.1f};
    GameObject* icon = GameObject::CreateUI("Icon", row->transform());
    Place(icon, {0, 0.5f}, {0, 0.5f}, {15, 0}, {22, 22});
    icon->AddComponent<engine::Image>();
    GameObject* label = GameObject::CreateUI("Label", row->transform());
    Place(label, {0, 0}, {1, 1}, {20, 0}, {-120, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->text = "Row " + std::to_string(index) + " of the list";
    text->fontSize = 16;
    // Labels are kept out of raycasts, so they cannot take the pointer from the images of their
    // row.
    text->raycastTarget = false;
    GameObject* button = GameObject::CreateUI("Button", row->transform());
    Place(button, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {70, 22});
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
  }

  std::unique_ptr<engine::App> app;
  engine::Canvas* canvas = nullptr;
};

// The work done before Update each frame: lay out the tree, raycast, route the pointer.
void BM_UiLayoutAndRaycast300(benchmark::State& state) {
  UiScene scene;
  auto* updater = scene.app->GetModule<engine::CanvasUpdater>();
  auto* events = scene.app->GetModule<engine::EventSystem>();
  float x = 0;
  for (auto _ : state) {
    // The pointer moves 7 per iteration, from 7 up to 707, then returns to 0. At y 640 it crosses
    // the middle pair of panels, 4 with a mask and 5 without, so the raycast keeps meeting
    // different elements.
    x = x > 700 ? 0 : x + 7;
    engine::Input::PointerMove({x, 640});
    // Layout comes first, so that the raycast tests the rectangles of this frame.
    updater->BeforeUpdate();
    events->BeforeUpdate();
    benchmark::DoNotOptimize(events->pointer().pointerCurrentRaycast.depth);
  }
}
BENCHMARK(BM_UiLayoutAndRaycast300);

// The work done at render time each frame: lay out again and rebuild the draw lists, meshes
// only where they changed.
void BM_UiLayoutAndDraw300(benchmark::State& state) {
  UiScene scene;
  auto* updater = scene.app->GetModule<engine::CanvasUpdater>();
  for (auto _ : state) {
    // Nothing in the scene changes between iterations, so this is the cost of a screen at rest.
    updater->UpdateCanvases(true);
    benchmark::DoNotOptimize(scene.canvas->drawList().vertices.data());
  }
  state.counters["vertices"] = static_cast<double>(scene.canvas->drawList().vertices.size());
}
BENCHMARK(BM_UiLayoutAndDraw300);

// Both, as one frame sees them, with ten counters changing their text every frame.
void BM_UiFrameWithChangingTexts300(benchmark::State& state) {
  UiScene scene;
  auto* updater = scene.app->GetModule<engine::CanvasUpdater>();
  auto* events = scene.app->GetModule<engine::EventSystem>();
  std::vector<engine::Text*> titles;
  for (auto* text : scene.canvas->gameObject()->GetComponentsInChildren<engine::Text>()) {
    // The row labels are Text components too, 70 of them; the name picks out the ten titles.
    if (text->gameObject()->name() == "Title") titles.push_back(text);
  }
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // The number grows by one each frame, so each title differs from its last text and its mesh
    // cannot be reused.
    for (auto* title : titles) title->text = std::to_string(frame);
    updater->BeforeUpdate();
    events->BeforeUpdate();
    updater->UpdateCanvases(true);
    benchmark::DoNotOptimize(scene.canvas->drawList().vertices.data());
  }
}
BENCHMARK(BM_UiFrameWithChangingTexts300);

}  // namespace
