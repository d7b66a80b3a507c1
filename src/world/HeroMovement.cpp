/*
 * Steers the hero's rigid body along the road. Each physics step takes the direction to run, pulls
 * the body towards the road's centre line, adds downward force and sets the horizontal velocity.
 * Start must have found the body first; without one the steps do nothing.
 */
#include "world/HeroMovement.h"

#include <algorithm>

#include "config/OroConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "world/Road.h"

REGISTER_COMPONENT_AS(HeroMovement, "HeroMovement");

namespace {

constexpr float kExtraGravity = 30;
constexpr float kReviveHeight = 0.5f;
constexpr int kReviveHoldSteps = 5;

glm::vec3 Horizontal(const glm::vec3& direction) {
  const glm::vec3 flat(direction.x, 0, direction.z);
  // A zero vector is returned as it is, since normalizing it would divide by zero.
  return glm::length(flat) > 0 ? glm::normalize(flat) : flat;
}

}  // namespace

glm::vec3 HeroMovement::Direction() const {
  glm::vec3 direction = RoadSeeker::Direction();
  direction.y = 0;
  return direction;
}

void HeroMovement::Impulsed() {
  SetHorizontalVelocity(-Horizontal(Direction()) * Oro::Config::Gameplay().moveSpeed * 2.0f);
}

void HeroMovement::Revived(int offset) {
  // FixedUpdate stays idle while this is set, so the run does not resume until it is cleared.
  disabled = true;
  const int last = std::max(static_cast<int>(Road::path().size()) - 1, 0);
  pathIndex = std::clamp(pathIndex + offset, 0, last);
  if (!rigid_) return;
  rigid_->SetPosition(Destination() + glm::vec3(0, kReviveHeight, 0));
  rigid_->SetVelocity(glm::vec3(0));
  // Clears the speed picked up in each of the next 5 physics steps, so the body does not build up
  // a fall.
  StartRoutine(HoldStill(kReviveHoldSteps));
}

void HeroMovement::Start() {
  pathIndex = 0;
  rigid_ = GetComponent<engine::Rigidbody>();
  if (!rigid_) return;
  if (!Road::path().empty()) rigid_->SetPosition(Road::path().front()->position());
  rigid_->SetVelocity(glm::vec3(0));
  rigid_->Sleep();
}

void HeroMovement::FixedUpdate() {
  if (!rigid_) return;
  if (disabled || Road::path().empty()) return;
  const glm::vec3 direction = Direction();
  CentreOnRoad(direction);
  // Scaling by mass makes the extra downward acceleration 30 for a body of any mass.
  rigid_->AddForce(glm::vec3(0, -kExtraGravity * rigid_->mass(), 0));
  SetHorizontalVelocity(Horizontal(direction) * Oro::Config::Gameplay().moveSpeed * speedFactor_ *
                        brake_);
}

void HeroMovement::CentreOnRoad(const glm::vec3& direction) {
  const float step = engine::Time::fixedDeltaTime * Oro::Config::Gameplay().moveSpeed;
  const glm::vec3 destination = Destination();
  glm::vec3 position = rigid_->position();
  // The larger component tells which axis the road follows, and only the other is corrected:
  // running along z, x moves towards the waypoint by at most one step.
  if (std::abs(direction.z) > std::abs(direction.x)) {
    if (position.x == destination.x) return;
    position.x = engine::Mathf::MoveTowards(position.x, destination.x, step);
  } else {
    if (position.z == destination.z) return;
    position.z = engine::Mathf::MoveTowards(position.z, destination.z, step);
  }
  rigid_->SetPosition(position);
}

engine::Routine HeroMovement::HoldStill(int steps) {
  for (int step = 0; step < steps; ++step) {
    co_await engine::Wait::FixedStep();
    if (rigid_) rigid_->SetVelocity(glm::vec3(0));
  }
}

void HeroMovement::SetHorizontalVelocity(const glm::vec3& velocity) {
  if (!rigid_) return;
  // The vertical speed is kept, so setting the run speed does not cancel falling.
  rigid_->SetVelocity(glm::vec3(velocity.x, rigid_->velocity().y, velocity.z));
}
