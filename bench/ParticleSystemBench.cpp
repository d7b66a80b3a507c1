#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

namespace {

// One frame of `systems` looping emitters of about 200 live particles each, plus building
// their camera-facing quads; reports heap allocations per frame.
void BM_ParticleFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::App app;
  const auto systems = static_cast<int>(state.range(0));
  for (int i = 0; i < systems; ++i) {
    auto* system = engine::GameObject::Create("sparks")->AddComponent<engine::ParticleSystem>();
    system->main.startLifetime = {1.5f, 2.5f};
    system->main.gravityModifier = 0.5f;
    system->emission.rateOverTime = 100;
    system->shape.shapeType = engine::ParticleSystem::ShapeType::Sphere;
  }
  std::vector<engine::ParticleVertex> vertices;
  auto frame = [&] {
    app.Frame(1.0 / 60.0);
    vertices.clear();
    for (const auto* system : engine::ParticleSystem::enabledSystems()) {
      system->AppendQuads({1, 0, 0}, {0, 1, 0}, vertices);
    }
  };
  for (int i = 0; i < 180; ++i) frame();  // warm up to a steady particle count

  const std::size_t allocationsBefore = AllocationCounter::count();
  for (auto _ : state) frame();
  const auto allocations = static_cast<double>(AllocationCounter::count() - allocationsBefore);
  state.counters["allocs/frame"] = allocations / static_cast<double>(state.iterations());
  state.counters["particles"] = static_cast<double>(vertices.size() / 4);
}

BENCHMARK(BM_ParticleFrame)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
