#include <benchmark/benchmark.h>

#include "TempFolder.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/SaveWriter.h"
#include "profile/Profile.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The main thread's cost of one save of the player profile of a started game (the data folder
// on the machine's disk, as a phone's would be). Each save finds the writer idle, its thread
// ended, as a save after a payout does; the write itself goes on untimed.
void BM_ProfileSave(benchmark::State& state) {
  engine::Log::SetEcho(false);
  TempFolder data;
  engine::Application::SetFolders(data.root(), data.root() / "cache");
  engine::App app;
  if (!engine::Launcher::Boot()) {
    state.SkipWithError("the first scene does not load");
    return;
  }
  for (int i = 0; i < 240; ++i) app.Frame(kFrame);  // start-up pipeline: the profile loads
  for (auto _ : state) {
    Infrastructure::Profile::Save();
    state.PauseTiming();
    engine::SaveWriter::Flush();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ProfileSave)->Repetitions(3)->Unit(benchmark::kMicrosecond);

}  // namespace
