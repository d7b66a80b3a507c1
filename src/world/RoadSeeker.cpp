/*
 * Steers a transform along Road's path. Update raises the waypoint index when the current waypoint
 * is near, then turns a step towards the destination; it changes the rotation, not the position.
 */
#include "world/RoadSeeker.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "config/OroConfig.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "world/Road.h"

namespace {

constexpr float kReachDistance = 0.5f;

}  // namespace

glm::vec3 RoadSeeker::Destination() const {
  if (Road::path().empty()) return transform()->position();
  const int last = static_cast<int>(Road::path().size()) - 1;
  return Road::path()[std::clamp(pathIndex, 0, last)]->position();
}

glm::vec3 RoadSeeker::Direction() const {
  return Destination() - transform()->position();
}

float RoadSeeker::Distance() const {
  return glm::length(Direction()) + Road::GetDistance(pathIndex);
}

float RoadSeeker::Progress() const {
  const float total = Road::GetDistance(0);
  // With 100 units of road and 40 left this gives 0.6; a road without length counts as finished.
  return total > 0 ? 1 - Distance() / total : 1;
}

void RoadSeeker::Update() {
  if (disabled || Road::path().empty()) return;
  const int last = static_cast<int>(Road::path().size()) - 1;
  if (glm::length(Direction()) < kReachDistance && pathIndex < last) ++pathIndex;
  // Asked again because the index may just have moved on.
  const glm::vec3 direction = Direction();
  if (glm::length(direction) == 0) return;
  const float step = engine::Time::deltaTime() * Oro::Config::Gameplay().turnSpeed;
  const glm::vec3 forward =
      engine::Mathf::MoveTowards(transform()->forward(), glm::normalize(direction), step);
  // A vector this short has no usable direction to normalise, so the rotation stays.
  if (glm::length(forward) > 1e-5f) {
    transform()->SetRotation(glm::quatLookAtLH(glm::normalize(forward), glm::vec3(0, 1, 0)));
  }
}
