/*
 * Times a single particle effect on an otherwise empty canvas and counts the heap allocations its
 * frames make. The scene is built once and warmed up. After that the timed loop repeats one frame
 * step, which advances the app and then updates the canvases.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdater.h"
#include "ui/UiConfetti.h"

namespace {

// One frame of the win screen's confetti at its busiest: cannons fired every two seconds over a
// heavy rain, a few hundred pieces flying, their mesh rebuilt and drawn into the canvas's list.
void BM_ConfettiFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  auto app = std::make_unique<engine::App>();
  auto* canvas = engine::GameObject::CreateUI("Canvas")->AddComponent<engine::Canvas>();
  engine::GameObject* object = engine::GameObject::CreateUI("Confetti", canvas->transform());
  auto* rect = static_cast<engine::RectTransform*>(object->transform());
  // Anchors at opposite corners with no extra size stretch the effect over the whole canvas.
  rect->anchorMin = glm::vec2(0);
  rect->anchorMax = glm::vec2(1);
  rect->sizeDelta = glm::vec2(0);
  auto* confetti = object->AddComponent<Brevon::UiConfetti>();
  confetti->raycastTarget = false;
  confetti->rainRate = 60;
  confetti->cannons = {{.anchor = {0, 0.3f}, .angle = 62, .count = 70},
                       {.anchor = {1, 0.3f}, .angle = 118, .count = 70}};
  confetti->StartRain();
  auto* updater = app->GetModule<engine::CanvasUpdater>();
  const auto frame = [&](int index) {
    if (index % 120 == 0) confetti->Fire();
    app->Frame(1.0 / 60.0);
    updater->UpdateCanvases(true);
  };
  // Four seconds of warm-up, with volleys at frames 0 and 120, so the timing starts with pieces
  // already in the air.
  for (int i = 0; i < 240; ++i) frame(i);
  // Counting starts afresh and is incremented before use, so the first timed volley comes on the
  // 120th timed frame.
  int index = 0;
  const std::size_t allocationsBefore = AllocationCounter::count();
  for (auto _ : state) {
    frame(++index);
    benchmark::DoNotOptimize(canvas->drawList().vertices.data());
  }
  const auto allocations = static_cast<double>(AllocationCounter::count() - allocationsBefore);
  state.counters["allocs/frame"] = allocations / static_cast<double>(state.iterations());
  // This is the number after the last timed frame, not an average, so it depends on how long ago
  // the last volley was.
  state.counters["pieces"] = static_cast<double>(confetti->pieces().size());
}
BENCHMARK(BM_ConfettiFrame);

}  // namespace
