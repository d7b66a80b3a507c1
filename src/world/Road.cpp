/*
 * Strings road pieces into one shared list of waypoints, kept in an app module. An enabled piece
 * first takes the pose of the list's last waypoint, then appends its chain; a disabled one takes
 * out the waypoints below its transform.
 */
#include "world/Road.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"

REGISTER_COMPONENT_AS(Road, "Road");

Road::State& Road::state() {
  return engine::App::Get().Module<State>();
}

engine::Transform* Road::End() const {
  return chain.empty() ? nullptr : chain.back().get();
}

float Road::GetDistance(int startIndex) {
  const auto& path = Road::path();
  float distance = 0;
  // Segments are measured back from i: for 4 waypoints and startIndex 1 this adds 1-2 and 2-3. A
  // negative index counts as 0.
  for (size_t i = static_cast<size_t>(std::max(startIndex, 0)) + 1; i < path.size(); ++i) {
    distance += glm::distance(path[i - 1]->position(), path[i]->position());
  }
  return distance;
}

void Road::OnEnable() {
  JoinPath();
}

void Road::OnDisable() {
  // When the piece is destroyed its waypoints may be gone already: they leave as well.
  std::erase_if(path(), [this](const auto& waypoint) {
    return !waypoint || waypoint->IsChildOf(transform());
  });
}

void Road::JoinPath() {
  auto& path = Road::path();
  if (!path.empty()) {
    // Read before this piece's own waypoints are appended, or it would align to itself.
    const engine::Transform& last = *path.back();
    transform()->SetPosition(last.position());
    transform()->SetRotation(glm::quatLookAtLH(last.forward(), glm::vec3(0, 1, 0)));
  }
  for (const auto& waypoint : chain) {
    if (waypoint) path.push_back(waypoint);
  }
}
