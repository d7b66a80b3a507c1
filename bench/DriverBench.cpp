#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "MeetEveryLesson.h"
#include "TempFolder.h"
#include "app/DesktopServices.h"
#include "app/Driver.h"
#include "app/LevelRun.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Launcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/Hero.h"
#include "world/PlayGround.h"

namespace {

using engine::GameObject;

constexpr int kFramesPerCommand = 3600;
// Unsteered (the slot's lesson met), the hero runs into level 1's tall slot and is knocked back
// again and again until the run's time limit, longer than the benchmark takes.
constexpr int kLevel = 1;

// Whether the hero of the level is on its way.
bool HeroRunning() {
  const Hero* hero = PlayGround::hero().get();
  return hero &&
         (hero->State() == Hero::StateMode::Moving || hero->State() == Hero::StateMode::Impulsed);
}

// `frames 3600` on a running level through the driver, without rendering: the game's frames
// and the command's own cost. The game is set up as `oro --driver --run-level 1` sets it up:
// without the services the start-up never completes, the level is never built and the tap
// starts nothing. The rate counter is frames per second of wall time.
void BM_DriverFrames(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::AudioDevice::UseSilentMixer();
  TempFolder data;
  engine::Application::SetFolders(data.root(), data.root() / "cache");
  engine::App app;
  engine::DeviceClock::StartVirtual(std::nullopt);
  if (!InstallDesktopServices({}, false) || !engine::Launcher::Boot()) {
    state.SkipWithError("the first scene does not load");
    return;
  }
  auto* run = GameObject::Create("LevelRun")->AddComponent<LevelRun>();
  run->levelNumber = kLevel;
  std::ostringstream errors;
  DriverLog log(errors);
  FrameStepper frames(app, nullptr);
  Driver driver(frames, log);
  driver.Answer(R"({"cmd":"frames","n":240})");  // start-up pipeline and level build
  MeetEveryLesson();
  driver.Answer(R"({"cmd":"tap","x":360,"y":640})");
  if (!HeroRunning()) {
    state.SkipWithError("the tap did not start the run");
    return;
  }
  const std::string command = R"({"cmd":"frames","n":)" + std::to_string(kFramesPerCommand) + "}";
  for (auto _ : state) benchmark::DoNotOptimize(driver.Answer(command));
  if (!HeroRunning() || run->Over()) state.SkipWithError("the hero was not running to the end");
  state.counters["frames/s"] =
      benchmark::Counter(kFramesPerCommand * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DriverFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

engine::RectTransform* Place(GameObject* object, glm::vec2 position, glm::vec2 size) {
  auto* rect = static_cast<engine::RectTransform*>(object->transform());
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

// One `find` by path, its answer included, on a canvas of 310 UI elements: ten panels of
// ten rows, each row a button with an icon and a label; the path names the last label.
void BM_DriverFindByPath(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::App app;
  auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<engine::Canvas>();
  for (int p = 0; p < 10; ++p) {
    GameObject* panel = GameObject::CreateUI("Panel_" + std::to_string(p), canvas->transform());
    Place(panel, {0, -600.0f + p * 128}, {680, 120});
    for (int r = 0; r < 10; ++r) {
      GameObject* row = GameObject::CreateUI("Row_" + std::to_string(r), panel->transform());
      Place(row, {-300.0f + r * 64, 0}, {60, 100})->gameObject()->AddComponent<engine::Image>();
      row->AddComponent<engine::Button>();
      GameObject::CreateUI("Icon", row->transform())->AddComponent<engine::Image>();
      GameObject* label = GameObject::CreateUI("Label", row->transform());
      label->AddComponent<engine::Text>()->text = "Row " + std::to_string(r);
    }
  }
  app.Frame(1.0 / 60.0);
  std::ostringstream errors;
  DriverLog log(errors);
  FrameStepper frames(app, nullptr);
  Driver driver(frames, log);
  const std::string command = R"({"cmd":"find","path":"Canvas/Panel_9/Row_9/Label"})";
  if (driver.Answer(command).find(R"("path":"Canvas/Panel_9/Row_9/Label")") == std::string::npos) {
    state.SkipWithError("find does not answer the label");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(driver.Answer(command));
}
BENCHMARK(BM_DriverFindByPath)->Unit(benchmark::kMicrosecond);

}  // namespace
