#include <benchmark/benchmark.h>

#include <cstdlib>

#include "AllocationCounter.h"
#include "LoopbackHttpServer.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "framework/Http.h"

namespace {

// One frame of the loop while N requests wait on a loopback server that never answers: the
// cost of polling the transfers and stepping their routines; reports heap allocations per frame.
void BM_HttpFrameWithRequestsInFlight(benchmark::State& state) {
  ::setenv("no_proxy", "127.0.0.1", 1);
  engine::Log::SetEcho(false);
  LoopbackHttpServer server(LoopbackHttpServer::Reply{.silent = true});
  engine::App app;
  const auto requests = static_cast<int>(state.range(0));
  for (int i = 0; i < requests; ++i) {
    Brevon::Http::DownloadText(server.Url(), [](std::optional<std::string>) {});
  }
  for (int i = 0; i < 30; ++i) app.Frame(1.0 / 60.0);  // warm up: connections, first polls

  const std::size_t allocationsBefore = AllocationCounter::count();
  for (auto _ : state) app.Frame(1.0 / 60.0);
  const auto allocations = static_cast<double>(AllocationCounter::count() - allocationsBefore);
  state.counters["allocs/frame"] = allocations / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * requests);
}

BENCHMARK(BM_HttpFrameWithRequestsInFlight)
    ->Arg(1)
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
