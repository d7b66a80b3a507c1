/*
 * Draws uniform integers and floats from the shared generator, returning min for an empty range.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // This distribution includes both ends, so Range(0, 3) asks for 0 to 2.
  return std::uniform_int_distribution<int>(min, max - 1)(generator_);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // This distribution leaves out its upper bound, so the bound is moved one float up to let max
  // itself be drawn.
  return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(generator_);
}

}  // namespace engine
