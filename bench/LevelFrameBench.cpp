#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "TempFolder.h"
#include "app/LevelRun.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Launcher.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// An early level without dead zones, so that an unsteered hero runs it to the end.
constexpr int kLevel = 3;

void Tap(engine::App& app) {
  engine::Input::PointerPress({360, 640});
  app.Frame(kFrame);
  engine::Input::PointerRelease({360, 640});
  app.Frame(kFrame);
}

// One frame of a running level: hero, food, track objects, physics, camera, illusion and the
// UI, without rendering. Reports the heap allocations per frame; the median of the
// repetitions is the figure to read.
void BM_RunningLevelFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  TempFolder data;
  engine::Application::SetFolders(data.root(), data.root() / "cache");
  engine::App app;
  if (!engine::Launcher::Boot()) {
    state.SkipWithError("the first scene does not load");
    return;
  }
  auto* run = engine::GameObject::Create("LevelRun")->AddComponent<LevelRun>();
  run->levelNumber = kLevel;
  for (int i = 0; i < 30; ++i) app.Frame(kFrame);  // start-up pipeline and level build
  Tap(app);
  for (int i = 0; i < 30; ++i) app.Frame(kFrame);  // warm up: first contacts, buffers

  std::size_t allocations = 0;
  for (auto _ : state) {
    if (run->Over()) {
      state.PauseTiming();
      Tap(app);  // builds the level again and starts it
      state.ResumeTiming();
    }
    const std::size_t before = AllocationCounter::count();
    app.Frame(kFrame);
    allocations += AllocationCounter::count() - before;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_RunningLevelFrame)->Repetitions(5)->Unit(benchmark::kMicrosecond);

}  // namespace
