#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Collider;
}

// Remembers, by collider, whether it belongs to a hazard (an obstacle or a dead zone), so that
// a collider's parents are searched once. Lookups and new entries allocate nothing until the
// reserved room is full; then the record starts over.
class HazardKinds {
 public:
  static constexpr std::size_t kCapacity = 4096;

  HazardKinds();
  bool IsHazard(const engine::Collider& collider);

 private:
  static bool FindHazard(const engine::Collider& collider);

  // By instance id, ascending.
  std::vector<std::pair<std::uint64_t, bool>> kinds_;
};
