#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/BadWordsFinder.h"

namespace {

// A word of 4 to 8 letters from the engine's seeded source.
std::string RandomWord() {
  std::string word(static_cast<size_t>(engine::Random::Range(4, 9)), 'a');
  for (char& letter : word) letter = static_cast<char>('a' + engine::Random::Range(0, 26));
  return word;
}

// Censore over 10 KB of words and separators with 200 listed words, a few of them inside the
// text; bytes processed are the text's.
void BM_Censore(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::App app;
  engine::Random::InitState(7);
  std::vector<std::string> words;
  for (int i = 0; i < 200; ++i) words.push_back(RandomWord());
  Brevon::BadWordsFinder::Initialize(words);
  std::string text;
  while (text.size() < 10 * 1024) {
    text += engine::Random::Range(0, 50) == 0 ? words[engine::Random::Range(0, 200)] : RandomWord();
    text += engine::Random::Range(0, 8) == 0 ? ". " : " ";
  }
  size_t censoredSize = 0;
  for (auto _ : state) {
    const std::string censored = Brevon::BadWordsFinder::Censore(text, "***");
    censoredSize = censored.size();
    benchmark::DoNotOptimize(censored.data());
  }
  if (censoredSize >= text.size()) state.SkipWithError("no listed word was censored");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_Censore)->Unit(benchmark::kMicrosecond);

}  // namespace
