#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "AllocationCounter.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// Moves its object a little every frame, like most game components do.
class Spinner : public engine::Component {
 public:
  void Update() override {
    auto* t = transform();
    t->SetLocalPosition(t->localPosition() + glm::vec3(0.0f, 0.0f, engine::Time::deltaTime()));
  }
};

// One frame of the loop with 1,000 updating components; reports heap allocations per frame.
void BM_FrameLoop(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::App app;
  const auto objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) {
    engine::GameObject::Create("spinner")->AddComponent<Spinner>();
  }
  for (int i = 0; i < 10; ++i) app.Frame(1.0 / 60.0);  // warm up: Start, list sorting, buffers

  const std::size_t allocationsBefore = AllocationCounter::count();
  for (auto _ : state) app.Frame(1.0 / 60.0);
  const auto allocations = static_cast<double>(AllocationCounter::count() - allocationsBefore);
  state.counters["allocs/frame"] = allocations / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * objects);
}

BENCHMARK(BM_FrameLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
