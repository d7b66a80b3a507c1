#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's uniform random source; seed it for repeatable runs.
class Random {
 public:
  static void InitState(std::uint32_t seed) { generator_.seed(seed); }
  // Uniform in [min, max); returns min when the range is empty.
  static int Range(int min, int max);
  // Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform in [0, 1].
  static float value() { return Range(0.0f, 1.0f); }

 private:
  // process-wide: seeded from the command line before the App starts, so --seed repeats a run.
  static inline std::mt19937 generator_{std::random_device{}()};
};

}  // namespace engine
