#pragma once

#include <cstdint>
#include <glm/glm.hpp>

class Hero;

namespace engine {
class Collider;
}

// Chooses the hero's height for the road ahead: sweeps a box of every candidate shape along
// the path and probes the ground under it, and keeps the shape that runs longest without
// meeting an obstacle, a dead zone or a hole, the nearest to the present shape among equals.
class FitPolicy {
 public:
  static constexpr float kHeightStep = 0.1f;
  // Seconds of running looked ahead, and the shortest look in world units.
  static constexpr float kLookSeconds = 1.1f;
  static constexpr float kMinLookDistance = 10;

  float Target(const Hero& hero);

 private:
  struct Shape {
    glm::vec3 halfExtents;
    // Height of the box centre above the hero's feet.
    float lift;
  };
  struct Leg {
    glm::vec3 from;
    glm::vec3 to;
  };

  Shape ShapeOf(const Hero& hero, float height) const;
  float ClearDistance(const Shape& shape, float look) const;
  float SweepLeg(const Shape& shape, const Leg& leg, float travelled, float look) const;
  bool Supported(const Shape& shape, const glm::vec3& feet, const glm::vec3& forward) const;
  void CollectLegs(const Hero& hero, float look);

  static bool IsHazard(const engine::Collider& collider);

  Leg legs_[16];
  int legCount_ = 0;
  float backOffset_ = 0;
  float lastTarget_ = -1;
};
