#include "world/Road.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"

REGISTER_COMPONENT_AS(Road, "Road");

std::vector<engine::Transform*> Road::path;

engine::Transform* Road::End() const {
  return chain.empty() ? nullptr : chain.back().get();
}

float Road::GetDistance(int startIndex) {
  float distance = 0;
  for (size_t i = static_cast<size_t>(std::max(startIndex, 0)) + 1; i < path.size(); ++i) {
    distance += glm::distance(path[i - 1]->position(), path[i]->position());
  }
  return distance;
}

void Road::OnEnable() {
  JoinPath();
}

void Road::OnDisable() {
  // The waypoints as they were joined: when the piece is destroyed they may be gone already.
  for (engine::Transform* waypoint : joined_) std::erase(path, waypoint);
  joined_.clear();
}

void Road::JoinPath() {
  if (!path.empty()) {
    const engine::Transform& last = *path.back();
    transform()->SetPosition(last.position());
    transform()->SetRotation(glm::quatLookAtLH(last.forward(), glm::vec3(0, 1, 0)));
  }
  for (const auto& waypoint : chain) {
    if (waypoint) joined_.push_back(waypoint.get());
  }
  path.insert(path.end(), joined_.begin(), joined_.end());
}
