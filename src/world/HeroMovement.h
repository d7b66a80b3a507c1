#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "world/RoadSeeker.h"

// Drives the hero's rigid body along the road in physics steps, in the horizontal plane.
class HeroMovement : public RoadSeeker {
 public:
  template <class F>
  void Fields(F& /*f*/) {}

  // Multiplies the forward speed.
  float SpeedFactor() const { return speedFactor_; }
  void SetSpeedFactor(float value) { speedFactor_ = value; }
  // Slows the run on top of the speed factor: 1 runs freely, 0 stands still.
  float Brake() const { return brake_; }
  void SetBrake(float value) { brake_ = value; }
  // The base direction without its vertical component.
  glm::vec3 Direction() const override;
  // Throws the body straight back from its waypoint at twice the running speed.
  void Impulsed();
  // Stops and puts the body 0.5 units above waypoint pathIndex + offset.
  void Revived(int offset);
  engine::Rigidbody* rigid() const { return rigid_.get(); }

  void Start() override;
  void FixedUpdate() override;

 private:
  void CentreOnRoad(const glm::vec3& direction);
  void SetHorizontalVelocity(const glm::vec3& velocity);
  // Zeroes the body's velocity after each of the next physics steps.
  engine::Routine HoldStill(int steps);

  engine::Ref<engine::Rigidbody> rigid_;
  float speedFactor_ = 1;
  float brake_ = 1;
};
