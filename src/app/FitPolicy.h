#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "app/HazardKinds.h"
#include "engine/physics/RaycastHit.h"

class Hero;

// Chooses the hero's height for the road ahead: sweeps a box enclosing every candidate shape
// along each leg of the path once, tests each shape against the hazards that box met, probes
// the ground under the path, and keeps the shape that runs longest without meeting an
// obstacle, a dead zone or a hole, the nearest to the present choice among equals. A plan
// allocates nothing once its buffers have grown.
class FitPolicy {
 public:
  static constexpr float kHeightStep = 0.1f;
  // Seconds of running looked ahead, and the shortest look in world units.
  static constexpr float kLookSeconds = 1.1f;
  static constexpr float kMinLookDistance = 10;
  // The choice is made again every this many frames, as a player glances ahead.
  static constexpr int kFramesPerPlan = 3;

  FitPolicy();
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
    // The hazards the enclosing box met on this leg: hazards_[firstHazard, endHazard).
    size_t firstHazard = 0;
    size_t endHazard = 0;
  };
  // A hazard met on a leg, and how far along the leg the enclosing box met it.
  struct LegHazard {
    engine::RaycastHit hit;
    float along;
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
  void CollectShapes(const glm::vec3& unit);
  void SweepHazards(float look);
  float ClearDistance(const Shape& shape, float look);
  float HazardOnLeg(const Shape& shape, const Leg& leg) const;
  float FirstHole(const Shape& shape, float before);
  bool GroundUnder(const glm::vec3& point);

  HazardKinds kinds_;
  std::vector<Leg> legs_;
  std::vector<GroundSample> ground_;
  std::vector<float> heights_;
  std::vector<Shape> shapes_;
  std::vector<LegHazard> hazards_;
  std::vector<engine::RaycastHit> hits_;
  float target_ = -1;
  int framesToPlan_ = 0;
};
