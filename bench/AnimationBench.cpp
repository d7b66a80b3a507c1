/*
 * Times whole app frames while a number of objects play the same looping clip, and reports the
 * heap allocations per frame. The clip is parsed once and added to each object's own Animation.
 * Each root gets a Body child and a Face grandchild, because the curves find their targets by the
 * paths "Body" and "Body/Face".
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Animation.h"

namespace {

// Position, rotation and scale of a child, and the active state of another.
constexpr const char* kClip = R"({"wrapMode": "Loop", "curves": [
  {"path": "Body", "property": "localPosition", "keys": [
    {"time": 0, "value": {"x": 0, "y": 0, "z": 0}}, {"time": 0.5, "value": {"x": 0, "y": 1, "z": 0}},
    {"time": 1, "value": {"x": 0, "y": 0, "z": 0}}]},
  {"path": "Body", "property": "localEulerAngles", "keys": [
    {"time": 0, "value": {"x": 0, "y": 0, "z": 0}}, {"time": 1, "value": {"x": 0, "y": 360, "z": 0}}]},
  {"path": "Body", "property": "localScale", "keys": [
    {"time": 0, "value": {"x": 1, "y": 1, "z": 1}}, {"time": 0.5, "value": {"x": 1.2, "y": 0.8, "z": 1}},
    {"time": 1, "value": {"x": 1, "y": 1, "z": 1}}]},
  {"path": "Body/Face", "property": "active", "keys": [
    {"time": 0, "value": true}, {"time": 0.9, "value": false}]}
]})";

// One frame of `count` objects each playing a four-curve clip; reports heap allocations.
void BM_AnimationFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::App app;
  const auto clip = engine::AnimationClip::FromJson(kClip, "bench");
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* root = engine::GameObject::Create("dancer");
    auto* body = engine::GameObject::Create("Body", root->transform());
    engine::GameObject::Create("Face", body->transform());
    auto* animation = root->AddComponent<engine::Animation>();
    animation->AddClip(clip, "Dance");
    animation->Play("Dance");
  }
  // These ten frames run untimed, so that first-frame work does not weigh on the figures.
  for (int i = 0; i < 10; ++i) app.Frame(1.0 / 60.0);

  // Read only after set-up and warm-up; the difference taken after the loop then holds the
  // measured frames alone.
  const std::size_t allocationsBefore = AllocationCounter::count();
  for (auto _ : state) app.Frame(1.0 / 60.0);
  const auto allocations = static_cast<double>(AllocationCounter::count() - allocationsBefore);
  state.counters["allocs/frame"] = allocations / static_cast<double>(state.iterations());
  // An item is one object for one frame, so the registered argument of 100 gives 100 items per
  // iteration.
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_AnimationFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
