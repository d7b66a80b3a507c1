/*
 * Drives a rigidbody along a list of waypoints, working out each physics step from one reading of
 * its position. Advance runs before Steer, so a waypoint just reached is no longer steered at. The
 * list needs at least one entry by the first step, as it is indexed from 0.
 */
#include "Runner.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr glm::vec3 kSweepHalfExtents{0.5f, 0.5f, 0.1f};

}  // namespace

void Runner::Awake() {
  body_ = gameObject()->GetComponent<engine::Rigidbody>();
}

void Runner::FixedUpdate() {
  const glm::vec3 position = body_->position();
  Advance(position);
  Steer(position);
  Sweep(position);
}

void Runner::Advance(const glm::vec3& position) {
  const int last = static_cast<int>(waypoints.size()) - 1;
  const glm::vec3 to = waypoints[waypoint_] - position;
  // Height does not count towards arrival, and the last waypoint is never passed, so the index
  // stays in range.
  if (waypoint_ < last && glm::length(glm::vec2(to.x, to.z)) < kArrivalDistance) ++waypoint_;
}

void Runner::Steer(const glm::vec3& position) {
  body_->AddForce({0, -kDownForcePerMass * body_->mass(), 0});
  const glm::vec3 to = waypoints[waypoint_] - position;
  const glm::vec2 flat(to.x, to.z);
  const float distance = glm::length(flat);
  // Almost on the target the direction is undefined, so the body stops instead of dividing by a
  // tiny distance.
  const glm::vec2 horizontal = distance > 1e-4f ? flat / distance * kSpeed : glm::vec2(0);
  body_->SetVelocity({horizontal.x, body_->velocity().y, horizontal.y});
}

void Runner::Sweep(const glm::vec3& position) {
  for (int k = 0; k < kSweeps; ++k) {
    // Starts run from 1 below the body to 0.8 above it; boxes 1 high and 0.2 apart overlap.
    const glm::vec3 start = position + glm::vec3(0, 0.2f * static_cast<float>(k) - 1, 1);
    const auto hit = engine::Physics::BoxCast(start, kSweepHalfExtents, {0, 0, 1}, {1, 0, 0, 0},
                                              kSweepLength, sweepMask);
    if (hit) ++sweepHits_;
  }
}
