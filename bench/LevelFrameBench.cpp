#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "MeetEveryLesson.h"
#include "TempFolder.h"
#include "app/DesktopServices.h"
#include "app/FitPolicy.h"
#include "app/LevelRun.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Launcher.h"
#include "flow/Loader.h"
#include "world/Hero.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// An early level: unsteered, the hero knocks its obstacles away until the centre hole ends the
// run, and the level starts again (untimed).
constexpr int kLevel = 3;
// Frames the start-up pipeline may take at most.
constexpr int kMaxLoadFrames = 60 * 120;

void Tap(engine::App& app) {
  engine::Input::PointerPress({360, 640});
  app.Frame(kFrame);
  engine::Input::PointerRelease({360, 640});
  app.Frame(kFrame);
}

// A running level on level kLevel, steered as `pilot` says, past its start and first contacts.
struct RunningLevel {
  TempFolder data;
  std::unique_ptr<engine::App> app;
  LevelRun* run = nullptr;

  bool Start(LevelRun::Pilot pilot) {
    engine::Log::SetEcho(false);
    engine::Application::SetFolders(data.root(), data.root() / "cache");
    app = std::make_unique<engine::App>();
    // As oro's headless runs do: the desktop stand-in of the services SDK.
    if (!InstallDesktopServices({}, false) || !engine::Launcher::Boot()) return false;
    run = engine::GameObject::Create("LevelRun")->AddComponent<LevelRun>();
    run->levelNumber = kLevel;
    run->pilot = pilot;
    // The start-up pipeline, then the level build.
    for (int i = 0; i < kMaxLoadFrames && !Infrastructure::Loader::loadCompleted(); ++i) {
      app->Frame(kFrame);
    }
    app->Frame(kFrame);
    MeetEveryLesson();
    StartAndWarmUp();
    return Infrastructure::Loader::loadCompleted() && !run->Over();
  }
  // Builds the level again and starts it once the run is over, as at the start.
  void ReplayIfOver() {
    if (run->Over()) StartAndWarmUp();
  }
  void StartAndWarmUp() {
    Tap(*app);
    for (int i = 0; i < 30; ++i) app->Frame(kFrame);  // warm up: first contacts, buffers
  }
};

// One frame of a running level: hero, food, track objects, physics, camera, illusion and the
// UI, without rendering; the hero unsteered, or with `fit` 1 shaped by the fit policy as autoplay
// does.
// Reports the heap allocations per frame; the median of the repetitions is the figure to read.
void BM_RunningLevelFrame(benchmark::State& state) {
  RunningLevel level;
  if (!level.Start(state.range(0) ? LevelRun::Pilot::Fit : LevelRun::Pilot::Player)) {
    state.SkipWithError("the first scene does not load");
    return;
  }
  std::size_t allocations = 0;
  for (auto _ : state) {
    if (level.run->Over()) {
      state.PauseTiming();
      level.ReplayIfOver();
      state.ResumeTiming();
    }
    const std::size_t before = AllocationCounter::count();
    level.app->Frame(kFrame);
    allocations += AllocationCounter::count() - before;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_RunningLevelFrame)
    ->ArgName("fit")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

// One plan of the fit policy along a running level: the game runs a frame between plans,
// untimed, so the plans see the road as it comes.
void BM_FitPolicyPlan(benchmark::State& state) {
  RunningLevel level;
  if (!level.Start(LevelRun::Pilot::Fit)) {
    state.SkipWithError("the first scene does not load");
    return;
  }
  FitPolicy policy;
  std::size_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    level.ReplayIfOver();
    level.app->Frame(kFrame);
    const Hero* hero = level.app->FindObjectOfType<Hero>();
    state.ResumeTiming();
    if (!hero) continue;
    const std::size_t before = AllocationCounter::count();
    for (int i = 0; i < FitPolicy::kFramesPerPlan; ++i)
      benchmark::DoNotOptimize(policy.Target(*hero));
    allocations += AllocationCounter::count() - before;
  }
  state.counters["allocs/plan"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_FitPolicyPlan)->Repetitions(3)->Unit(benchmark::kMicrosecond);

}  // namespace
