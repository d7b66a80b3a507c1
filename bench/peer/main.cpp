// The peer workload: a fixed scene that another engine can build and run the same way, timed
// as a whole process. 3000 frames on a fixed 60 fps clock, headless, physics at 50 Hz.
#include <chrono>
#include <cstdio>
#include <vector>

#include "Gate.h"
#include "Runner.h"
#include "Spinner.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

// 3000 frames at 60 fps are 50 seconds of game time, or about 2500 physics steps at 50 Hz.
constexpr int kFrames = 3000;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWaypoints = 40;
constexpr int kWalls = 200;
constexpr int kGates = 20;
constexpr int kSpinners = 300;
constexpr int kHeroLayer = 9;
// The gates' own layer, which the hero's sweeps leave out.
constexpr int kGateLayer = 2;

// A box without a Rigidbody, on the default layer and solid unless the caller changes it.
engine::GameObject* Box(const char* name, const glm::vec3& position, const glm::vec3& size) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->transform()->SetPosition(position);
  object->AddComponent<engine::BoxCollider>()->size = size;
  return object;
}

std::vector<engine::Ref<Gate>> BuildTrack() {
  // The floor spans z from -10 to 410 and x from -4 to 4, so it reaches past the last waypoint at
  // z 390.
  Box("floor", {0, -0.5f, 200}, {8, 1, 420});
  for (int i = 0; i < kWalls; ++i) {
    // Walls alternate sides every 2 units and cover x from 2.5 to 3.5 on their side, leaving the
    // middle, where the waypoints lie, open.
    Box("wall", {i % 2 ? 3.0f : -3.0f, 1, 2.0f * static_cast<float>(i)}, {1, 2, 0.4f});
  }
  std::vector<engine::Ref<Gate>> gates;
  for (int i = 0; i < kGates; ++i) {
    engine::GameObject* gate =
        Box("gate", {0, 1, 15 + 18.0f * static_cast<float>(i)}, {4, 4, 0.4f});
    gate->SetLayer(kGateLayer);
    // Box made a solid collider; as a trigger it reports the hero without blocking it.
    gate->GetComponent<engine::BoxCollider>()->isTrigger = true;
    gates.emplace_back(gate->AddComponent<Gate>());
  }
  for (int i = 0; i < kSpinners; ++i) {
    engine::GameObject* spinner = engine::GameObject::Create("spinner");
    // At x 6 the spinners stand beside the floor, and they have no collider, so they add per-frame
    // updates but no collision shapes.
    spinner->transform()->SetPosition({6, 1, 1.3f * static_cast<float>(i)});
    spinner->AddComponent<Spinner>();
  }
  return gates;
}

Runner* BuildRunner() {
  std::vector<glm::vec3> waypoints;
  for (int i = 0; i < kWaypoints; ++i)
    waypoints.emplace_back(0, 0.5f, 10.0f * static_cast<float>(i));
  engine::GameObject* hero = engine::GameObject::Create("hero");
  hero->SetLayer(kHeroLayer);
  // The start is the first waypoint, so kWaypoints must be at least 1, and this read has to come
  // before the list is moved into the runner.
  hero->transform()->SetPosition(waypoints.front());
  hero->AddComponent<engine::Rigidbody>()->SetMass(1);
  hero->AddComponent<engine::BoxCollider>();
  auto* runner = hero->AddComponent<Runner>();
  runner->waypoints = std::move(waypoints);
  // All layers but the hero's and the gates' stay set, so the sweeps can meet the floor and walls
  // but not the hero's own collider.
  runner->sweepMask = ~((1u << kHeroLayer) | (1u << kGateLayer));
  return runner;
}

}  // namespace

int main() {
  engine::Log::SetEcho(false);
  engine::App app;
  // Declared after app, so these references are gone before the app is destroyed.
  const std::vector<engine::Ref<Gate>> gates = BuildTrack();
  const engine::Ref<Runner> runner = BuildRunner();
  // Building the scene is left out of the printed time, but there is no warm-up: the first frame
  // counts in the average.
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) app.Frame(kFrameSeconds);
  const std::chrono::duration<double, std::micro> elapsed =
      std::chrono::steady_clock::now() - start;
  int entries = 0;
  for (const auto& gate : gates) entries += gate->entries();
  // The counts show what the run did. Times are comparable only between runs whose counts agree.
  std::printf("frames %d us/frame %.2f waypoint %d gates %d casts-hit %lld\n", kFrames,
              elapsed.count() / kFrames, runner->waypoint(), entries, runner->sweepHits());
  return 0;
}
