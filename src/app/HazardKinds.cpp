/*
 * Answers hazard questions from a sorted vector of collider ids, searching the parents only for an
 * id it does not hold.
 */
#include "app/HazardKinds.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "world/DeadZone.h"
#include "world/Obstacle.h"

HazardKinds::HazardKinds() {
  kinds_.reserve(kCapacity);
}

bool HazardKinds::IsHazard(const engine::Collider& collider) {
  // A knocked-away obstacle loses its script and harms no more; its collider stays the same.
  if (collider.gameObject()->layer() == Obstacle::kKnockedAwayLayer) return false;
  // The layer is tested before this lookup because a stored true would outlive the knock.
  const std::uint64_t id = collider.instanceId();
  auto at = std::lower_bound(kinds_.begin(), kinds_.end(), id,
                             [](const auto& kind, std::uint64_t key) { return kind.first < key; });
  if (at != kinds_.end() && at->first == id) return at->second;
  if (kinds_.size() == kCapacity) {
    kinds_.clear();
    // clear() invalidates the iterator, so the insertion point is taken afresh.
    at = kinds_.end();
  }
  // Inserting at the lower bound keeps the ids ascending.
  return kinds_.insert(at, {id, FindHazard(collider)})->second;
}

bool HazardKinds::FindHazard(const engine::Collider& collider) {
  const engine::GameObject* object = collider.gameObject();
  return object->GetComponentInParent<Obstacle>() || object->GetComponentInParent<DeadZone>();
}
