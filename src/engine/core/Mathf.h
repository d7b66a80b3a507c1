#pragma once

#include <cmath>
#include <glm/glm.hpp>

namespace engine {

// Steps shared by everything that eases a value frame by frame.
struct Mathf {
  // `current` moved towards `target` by at most `maxDelta`, landing on it exactly.
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }

  // `current` moved in a straight line towards `target` by at most `maxDistance`.
  static glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target,
                               float maxDistance) {
    const glm::vec3 delta = target - current;
    const float length = glm::length(delta);
    return length <= maxDistance || length == 0 ? target : current + delta / length * maxDistance;
  }
};

}  // namespace engine
