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
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/platform/Launcher.h"
#include "flow/Loader.h"
#include "world/Factory.h"
#include "world/Hero.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// An early level: unsteered, the hero knocks its obstacles away until the centre hole ends the
// run, and the level starts again (untimed).
constexpr int kEarlyLevel = 3;
// The longest level.
constexpr int kLongestLevel = 20;
// Frames the start-up pipeline may take at most.
constexpr int kMaxLoadFrames = 60 * 120;

void Tap(engine::App& app) {
  engine::Input::PointerPress({360, 640});
  app.Frame(kFrame);
  engine::Input::PointerRelease({360, 640});
  app.Frame(kFrame);
}

// A running level, steered as `pilot` says, past its start and first contacts; with `repeats`
// above 1 its road is laid that many times over.
struct RunningLevel {
  TempFolder data;
  std::unique_ptr<engine::App> app;
  LevelRun* run = nullptr;

  bool Start(LevelRun::Pilot pilot, int level = kEarlyLevel, int repeats = 1) {
    engine::Log::SetEcho(false);
    engine::Application::SetFolders(data.root(), data.root() / "cache");
    app = std::make_unique<engine::App>();
    // As oro's headless runs do: the desktop stand-in of the services SDK.
    if (!InstallDesktopServices({}, false) || !engine::Launcher::Boot()) return false;
    if (repeats > 1) Lengthen(level, repeats);
    run = engine::GameObject::Create("LevelRun")->AddComponent<LevelRun>();
    run->levelNumber = level;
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
  static void Lengthen(int level, int repeats) {
    std::vector<int>& segments = Oro::Factory::Levels::Get(level)->segments;
    const std::vector<int> once = segments;
    for (int i = 1; i < repeats; ++i) segments.insert(segments.end(), once.begin(), once.end());
  }
};

// What a frame of the level has to move: colliders standing still, and bodies.
void CountColliders(const engine::App& app, benchmark::State& state) {
  double still = 0;
  double triggers = 0;
  double bodies = 0;
  app.ForEachComponent([&](engine::Component& component) {
    if (const auto* collider = dynamic_cast<const engine::Collider*>(&component)) {
      if (collider->isTrigger) {
        ++triggers;
      } else if (!collider->attachedRigidbody()) {
        ++still;
      }
    }
    if (dynamic_cast<const engine::Rigidbody*>(&component)) ++bodies;
  });
  state.counters["static"] = still;
  state.counters["triggers"] = triggers;
  state.counters["bodies"] = bodies;
}

// One frame of a running level: hero, food, track objects, physics, camera, illusion and the
// UI, without rendering; the hero unsteered, or with `fit` 1 shaped by the fit policy as autoplay
// does; on `level`, its road laid `repeats` times over (the longest level ten times over shows
// how the cost grows with the road). Reports the heap allocations per frame and what the level
// holds when the timing starts; the median of the repetitions is the figure to read.
void BM_RunningLevelFrame(benchmark::State& state) {
  RunningLevel level;
  if (!level.Start(state.range(0) ? LevelRun::Pilot::Fit : LevelRun::Pilot::Player,
                   static_cast<int>(state.range(1)), static_cast<int>(state.range(2)))) {
    state.SkipWithError("the first scene does not load");
    return;
  }
  CountColliders(*level.app, state);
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
    ->ArgNames({"fit", "level", "repeats"})
    ->Args({0, kEarlyLevel, 1})
    ->Args({1, kEarlyLevel, 1})
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

// The frames of one run of the longest level: on the road laid ten times over they cross the
// same pieces as on the level itself, so the difference is what the rest of the road costs.
constexpr int kLongestLevelFrames = 3000;

BENCHMARK(BM_RunningLevelFrame)
    ->ArgNames({"fit", "level", "repeats"})
    ->Args({1, kLongestLevel, 1})
    ->Args({1, kLongestLevel, 10})
    ->Iterations(kLongestLevelFrames)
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
