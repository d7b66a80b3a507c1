#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

class btCollisionDispatcher;
class btManifoldPoint;

namespace engine {

class Collider;
class Component;

// Turns the touching pairs of each physics step into contact callbacks: enter on the first
// step two colliders touch, stay on every further step (not for triggers), exit on the first
// step they no longer do. A side receives them while its collider is enabled and active; a
// pair whose collider has been destroyed ends without exit.
class ContactReporter {
 public:
  // Touching pairs of one step held without allocating; more grow the storage once.
  static constexpr std::size_t kReservedTouches = 64;

  ContactReporter();

  // Reads this step's touching pairs from the manifolds of the step that just ran.
  void Collect(const btCollisionDispatcher& dispatcher);
  // Sends the callbacks for the difference to the previous step.
  void Dispatch();
  // Forgets every pair, as if nothing had touched before.
  void Clear();

 private:
  enum class Kind { Enter, Stay, Exit };

  // Two colliders that touch, ordered by instance id.
  struct Touch {
    std::uint64_t firstId = 0;
    std::uint64_t secondId = 0;
    bool trigger = false;
    Ref<Collider> first;
    Ref<Collider> second;
    // Normals point from the second collider towards the first.
    std::array<ContactPoint, 4> points{};
    std::size_t pointCount = 0;
    // Velocities at the first contact point as the step began.
    glm::vec3 firstVelocity{0.0f};
    glm::vec3 secondVelocity{0.0f};

    bool operator<(const Touch& other) const;
  };

  struct Event {
    Kind kind;
    const Touch* touch;
  };

  static glm::vec3 StepVelocityOf(const Collider& collider, const glm::vec3& point);
  void AddPoint(Collider& a, Collider& b, const btManifoldPoint& point);
  Touch& FindOrAdd(Collider& first, Collider& second);
  void Diff();
  void Send(const Event& event);
  // The callbacks of one side: `self` hears about `other`.
  void SendTo(Collider& self, Collider& other, const Touch& touch, Kind kind, bool asFirst);
  Collision Describe(Collider& other, const Touch& touch, bool asFirst) const;
  void GatherReceivers(const Collider& self);

  std::vector<Touch> previous_;
  std::vector<Touch> current_;
  std::vector<Event> events_;
  std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
