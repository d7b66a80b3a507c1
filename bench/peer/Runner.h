#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}

// The hero of the peer scene: every physics step it heads for the next waypoint at a fixed
// horizontal speed under a downward force, and sweeps a column of thin boxes ahead of it.
class Runner : public engine::Component {
 public:
  static constexpr float kSpeed = 9;
  static constexpr float kDownForcePerMass = 30;
  static constexpr float kArrivalDistance = 0.5f;
  static constexpr int kSweeps = 10;
  static constexpr float kSweepLength = 10;

  // The layers the sweeps see.
  std::uint32_t sweepMask = ~0u;
  std::vector<glm::vec3> waypoints;

  int waypoint() const { return waypoint_; }
  long long sweepHits() const { return sweepHits_; }

  void Awake() override;
  void FixedUpdate() override;

 private:
  void Advance(const glm::vec3& position);
  void Steer(const glm::vec3& position);
  void Sweep(const glm::vec3& position);

  engine::Ref<engine::Rigidbody> body_;
  int waypoint_ = 0;
  long long sweepHits_ = 0;
};
