/*
 * Draws random points on a rectangle's edge or within a vector's own extents, using the engine's
 * random source.
 */
#include "framework/MathEx.h"

#include <cmath>

#include "engine/core/Random.h"

namespace Brevon {

namespace {
float Spread(float c) {
  // The absolute value keeps the bounds ordered for a negative c: -3 also gives -3 to 3.
  return engine::Random::Range(-std::abs(c), std::abs(c));
}
}  // namespace

glm::vec2 MathEx::RandomOnRectEdge(float width, float height) {
  // Each pair of opposite sides is chosen half the time, whatever its length.
  if (engine::Random::value() < 0.5f) {
    const float x = engine::Random::Range(-width / 2, width / 2);
    return {x, engine::Random::value() < 0.5f ? height / 2 : -height / 2};
  }
  const float y = engine::Random::Range(-height / 2, height / 2);
  return {engine::Random::value() < 0.5f ? width / 2 : -width / 2, y};
}

glm::vec2 MathEx::Randomize(const glm::vec2& self) {
  return {Spread(self.x), Spread(self.y)};
}

glm::vec3 MathEx::Randomize(const glm::vec3& self) {
  return {Spread(self.x), Spread(self.y), Spread(self.z)};
}

}  // namespace Brevon
