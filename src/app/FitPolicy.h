#pragma once

#include <glm/glm.hpp>
#include <vector>

class Hero;

namespace engine {
class Collider;
}

// Chooses the hero's height for the road ahead: sweeps a box of every candidate shape along
// the path and probes the ground under it, and keeps the shape that runs longest without
// meeting an obstacle, a dead zone or a hole, the nearest to the present choice among equals.
class FitPolicy {
 public:
  static constexpr float kHeightStep = 0.1f;
  // Seconds of running looked ahead, and the shortest look in world units.
  static constexpr float kLookSeconds = 1.1f;
  static constexpr float kMinLookDistance = 10;
  // The choice is made again every this many frames, as a player glances ahead.
  static constexpr int kFramesPerPlan = 3;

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
    // Distance ahead of the hero at `from`; negative behind it.
    float start;
  };
  // A point of the road ahead and whether ground lies right under its middle.
  struct GroundSample {
    glm::vec3 feet;
    glm::vec3 side;
    float ahead;
    bool middleSupported;
  };

  float Plan(const Hero& hero);
  // World half size of the hero's body per unit of its shape scale, from its box collider.
  static glm::vec3 HalfSizePerShapeUnit(const Hero& hero);
  static Shape ShapeOf(const glm::vec3& unit, float height);
  void CollectLegs(const Hero& hero, float look);
  void SampleGround(float look);
  float ClearDistance(const Shape& shape, float look) const;
  float HazardOnLeg(const Shape& shape, const Leg& leg) const;
  float FirstHole(const Shape& shape, float before) const;

  static bool GroundUnder(const glm::vec3& point);
  static bool IsHazard(const engine::Collider& collider);

  std::vector<Leg> legs_;
  std::vector<GroundSample> ground_;
  float target_ = -1;
  int framesToPlan_ = 0;
};
