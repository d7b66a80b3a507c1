#include <benchmark/benchmark.h>

#include "TempFolder.h"
#include "app/BalanceConfig.h"
#include "app/BalanceGame.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {

// One run of the balancing report: a fresh game, the level played to its end by the casual
// player, as each worker of `oro --balance` plays it. A full report of 60 levels x 3 skills x
// 20 runs is 3600 such runs spread over the workers.
void BM_BalanceRun(benchmark::State& state) {
  TempFolder data;
  engine::Log::SetEcho(false);
  engine::Application::SetFolders(data.root(), data.root() / "cache");
  SkillProfile casual;
  {
    engine::App app;
    for (const SkillProfile& skill : BalanceConfig::Instance().skills) {
      if (skill.name == "casual") casual = skill;
    }
  }
  const BalanceGame::Task task{static_cast<int>(state.range(0)), 1, 1};
  double gameSeconds = 0;
  for (auto _ : state) {
    const auto outcome = BalanceGame::Play(task, casual);
    if (!outcome) return state.SkipWithError("the game did not boot");
    gameSeconds += outcome->seconds;
  }
  state.counters["game s/run"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BalanceRun)->Arg(1)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
