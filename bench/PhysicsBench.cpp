#include <benchmark/benchmark.h>

#include <cmath>

#include <glm/glm.hpp>

#include "AllocationCounter.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kObstacleLayer = 11;
constexpr int kTargetLayer = 12;
constexpr int kHeroLayer = 9;

engine::GameObject* StaticBox(const glm::vec3& position, const glm::vec3& size, int layer) {
  engine::GameObject* object = engine::GameObject::Create("box");
  object->SetLayer(layer);
  object->transform()->SetPosition(position);
  object->AddComponent<engine::BoxCollider>()->size = size;
  return object;
}

// A road of range(1) obstacles on alternate sides, a hero body running between the first 200
// with its shape on a scaled child (as the game moves and squeezes it), and range(0) box casts
// ahead of it wide enough to meet the obstacles. The obstacles past the 200th are never met:
// what they add is what a static collider costs a step.
void BM_PhysicsStep(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::App app;
  StaticBox({0, -0.5f, 500}, {12, 1, 1100}, 0);
  for (int i = 0; i < state.range(1); ++i) {
    const float side = i % 2 ? -3.0f : 3.0f;
    StaticBox({side, 0.5f, 10.0f + 5.0f * static_cast<float>(i)}, {3, 1, 1}, kObstacleLayer);
  }
  engine::GameObject* hero = engine::GameObject::Create("hero");
  hero->SetLayer(kHeroLayer);
  hero->transform()->SetPosition({0, 0.5f, 0});
  auto* body = hero->AddComponent<engine::Rigidbody>();
  body->SetFreezeRotation(true);
  engine::GameObject* visual = engine::GameObject::Create("visual", hero->transform());
  visual->SetLayer(kHeroLayer);
  visual->AddComponent<engine::BoxCollider>();
  auto* world = app.GetModule<engine::PhysicsWorld>();

  const std::uint32_t mask = (1u << kObstacleLayer) | (1u << kTargetLayer);
  const auto casts = static_cast<int>(state.range(0));
  int step = 0;
  const auto runStep = [&] {
    const float height = 1.0f + 0.5f * std::sin(0.05f * static_cast<float>(step++));
    visual->transform()->SetLocalScale({2 - height, height, 1});
    if (body->position().z > 1000) body->SetPosition({0, 0.5f, 0});
    body->SetVelocity({0, body->velocity().y, 9});
    body->AddForce({0, -30 * body->mass(), 0});
    world->FixedStep();
    const glm::vec3 front = body->position();
    for (int cast = 0; cast < casts; ++cast) {
      benchmark::DoNotOptimize(engine::Physics::BoxCast(
          front + glm::vec3(0, 0, 1 + cast), {2, 0.5f, 0.1f}, {0, 0, 1}, {1, 0, 0, 0}, 10, mask));
    }
  };
  for (int i = 0; i < 50; ++i) runStep();  // warm up: pairs, manifolds, buffers

  const std::size_t allocationsBefore = AllocationCounter::count();
  for (auto _ : state) runStep();
  const auto allocations = static_cast<double>(AllocationCounter::count() - allocationsBefore);
  state.counters["allocs/step"] = allocations / static_cast<double>(state.iterations());
}

BENCHMARK(BM_PhysicsStep)
    ->ArgNames({"casts", "obstacles"})
    ->Args({0, 200})
    ->Args({10, 200})
    ->Args({10, 2000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
