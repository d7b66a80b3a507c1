#pragma once

#include <glm/glm.hpp>

#include "framework/Base.h"

// Runs along the road's path: heads for waypoint pathIndex, turns towards it and measures
// what is left of the road.
class RoadSeeker : public Brevon::Base {
 public:
  bool Disabled() const { return disabled; }
  void SetDisabled(bool value) { disabled = value; }
  // The world position of the waypoint the seeker heads for.
  glm::vec3 Destination() const;
  // From the seeker to its destination, not normalised.
  virtual glm::vec3 Direction() const;
  // What is left of the road: the way to the destination plus the path beyond it.
  float Distance() const;
  // 0 at the start of the road, 1 at its end; not clamped.
  float Progress() const;
  int PathIndex() const { return pathIndex; }

 protected:
  // Advances to the next waypoint within 0.5 units and turns towards the destination.
  void Update() override;

  bool disabled = true;
  int pathIndex = 0;
};
