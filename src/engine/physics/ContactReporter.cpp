/*
 * Compares the touching collider pairs of two successive physics steps and turns the differences
 * into callbacks. Collect fills and sorts the current list from Bullet's manifolds. Dispatch then
 * merges it with the previous list into events, sends them to both sides and swaps the lists, so
 * the two belong together in that order, once per step. Pairs are keyed by instance ids, while the
 * refs to their colliders are checked again between callbacks, because those may destroy objects.
 */
#include "engine/physics/ContactReporter.h"
#include "engine/core/Guarded.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Points of a manifold farther apart than this do not count as touching.
constexpr btScalar kTouchDistance = 0.01f;

}  // namespace

ContactReporter::ContactReporter() {
  previous_.reserve(kReservedTouches);
  current_.reserve(kReservedTouches);
  // Room for 64 pairs ending and 64 others starting in the same step.
  events_.reserve(2 * kReservedTouches);
  receivers_.reserve(kReservedTouches);
}

// The trigger flag is part of the key, so a collider switched to a trigger while touching ends the
// collision and starts a trigger contact. Comparing ids instead of refs keeps the order intact
// after a collider is destroyed.
bool ContactReporter::Touch::operator<(const Touch& other) const {
  return std::tie(firstId, secondId, trigger) <
         std::tie(other.firstId, other.secondId, other.trigger);
}

void ContactReporter::Collect(const btCollisionDispatcher& dispatcher) {
  current_.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold->getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold->getContactPoint(j);
      if (point.getDistance() > kTouchDistance) continue;
      Collider* a = Collider::Owning(*manifold->getBody0(), point.m_index0);
      Collider* b = Collider::Owning(*manifold->getBody1(), point.m_index1);
      if (a && b && a != b) AddPoint(*a, *b, point);
    }
  }
  // Diff walks both lists side by side and relies on this order.
  std::sort(current_.begin(), current_.end());
}

glm::vec3 ContactReporter::StepVelocityOf(const Collider& collider, const glm::vec3& point) {
  const Rigidbody* body = collider.attachedRigidbody();
  return body ? body->StepVelocityAt(point) : glm::vec3(0.0f);
}

// Stores a pair the same way round however Bullet reports it. With a as id 7 and b as id 3, b
// becomes the first, and the normal from b towards a is negated so that it points from second to
// first. Points beyond the fourth are dropped.
void ContactReporter::AddPoint(Collider& a, Collider& b, const btManifoldPoint& point) {
  const bool aFirst = a.instanceId() < b.instanceId();
  Touch& touch = aFirst ? FindOrAdd(a, b) : FindOrAdd(b, a);
  if (touch.pointCount == touch.points.size()) return;
  ContactPoint& contact = touch.points[touch.pointCount++];
  contact.point =
      (bullet::ToGlm(point.getPositionWorldOnA()) + bullet::ToGlm(point.getPositionWorldOnB())) *
      0.5f;
  // Bullet's normal points from b towards a.
  const glm::vec3 normal = bullet::ToGlm(point.m_normalWorldOnB);
  contact.normal = aFirst ? normal : -normal;
  contact.separation = point.getDistance();
  // Velocities are read at the first stored point only; later points leave them alone.
  if (touch.pointCount == 1) {
    touch.firstVelocity = StepVelocityOf(*touch.first, contact.point);
    touch.secondVelocity = StepVelocityOf(*touch.second, contact.point);
  }
}

// Searches from the back, where the latest pair sits while the points of one manifold arrive in a
// row. The returned reference holds only until another pair is added, as the vector may grow.
ContactReporter::Touch& ContactReporter::FindOrAdd(Collider& first, Collider& second) {
  const bool trigger = first.isTrigger || second.isTrigger;
  for (auto touch = current_.rbegin(); touch != current_.rend(); ++touch) {
    if (touch->firstId == first.instanceId() && touch->secondId == second.instanceId() &&
        touch->trigger == trigger) {
      return *touch;
    }
  }
  Touch& touch = current_.emplace_back();
  touch.firstId = first.instanceId();
  touch.secondId = second.instanceId();
  touch.trigger = trigger;
  touch.first = &first;
  touch.second = &second;
  return touch;
}

// Events point into both lists, so neither may change until all are sent; only then are they
// swapped. The old list left in current_ is emptied by the next Collect.
void ContactReporter::Dispatch() {
  Diff();
  for (const Event& event : events_) Send(event);
  events_.clear();
  std::swap(previous_, current_);
}

void ContactReporter::Clear() {
  previous_.clear();
  current_.clear();
}

// Merges two sorted lists. With (1,2) and (3,4) before and (3,4) and (5,6) now, it yields exit for
// (1,2), stay for (3,4) and enter for (5,6).
void ContactReporter::Diff() {
  auto before = previous_.begin();
  auto now = current_.begin();
  while (before != previous_.end() || now != current_.end()) {
    // The end of a list is tested before its iterator is read, since either list may run out
    // first.
    if (now == current_.end() || (before != previous_.end() && *before < *now)) {
      events_.push_back({Kind::Exit, &*before++});
    } else if (before == previous_.end() || *now < *before) {
      events_.push_back({Kind::Enter, &*now++});
    } else {
      if (!now->trigger) events_.push_back({Kind::Stay, &*now});
      ++before;
      ++now;
    }
  }
}

void ContactReporter::Send(const Event& event) {
  const Touch& touch = *event.touch;
  if (!touch.first || !touch.second) return;
  SendTo(*touch.first, *touch.second, touch, event.kind, true);
  // The callbacks of the first side may have destroyed either collider.
  if (!touch.first || !touch.second) return;
  SendTo(*touch.second, *touch.first, touch, event.kind, false);
}

void ContactReporter::SendTo(Collider& self, Collider& other, const Touch& touch, Kind kind,
                             bool asFirst) {
  if (!self.isActiveAndEnabled()) return;
  // Receivers are copied out first, because a callback may add or remove components while the loop
  // runs.
  GatherReceivers(self);
  const Collision collision = touch.trigger ? Collision{} : Describe(other, touch, asFirst);
  for (const Ref<Component>& receiver : receivers_) {
    // A callback may have destroyed either side, or switched this one off.
    if (!touch.first || !touch.second || !self.isActiveAndEnabled()) break;
    Component* component = receiver.get();
    if (!component) continue;
    Guarded([&] {
      if (touch.trigger) {
        if (kind == Kind::Enter) component->OnTriggerEnter(other);
        if (kind == Kind::Exit) component->OnTriggerExit(other);
      } else if (kind == Kind::Enter) {
        component->OnCollisionEnter(collision);
      } else if (kind == Kind::Stay) {
        component->OnCollisionStay(collision);
      } else {
        component->OnCollisionExit(collision);
      }
    });
  }
  receivers_.clear();
}

// For an exit, the touch comes from the last step in which the two met, so its points and
// velocities date from then. An own velocity of 2 and a velocity of -3 on the other side give a
// relative one of -5.
Collision ContactReporter::Describe(Collider& other, const Touch& touch, bool asFirst) const {
  Collision collision;
  collision.collider = &other;
  Rigidbody* body = other.attachedRigidbody();
  collision.rigidbody = body;
  collision.gameObject = body ? body->gameObject() : other.gameObject();
  const glm::vec3 own = asFirst ? touch.firstVelocity : touch.secondVelocity;
  const glm::vec3 theirs = asFirst ? touch.secondVelocity : touch.firstVelocity;
  collision.relativeVelocity = theirs - own;
  collision.contactCount = touch.pointCount;
  for (std::size_t i = 0; i < touch.pointCount; ++i) {
    collision.contacts[i] = touch.points[i];
    if (!asFirst) collision.contacts[i].normal = -touch.points[i].normal;
  }
  return collision;
}

void ContactReporter::GatherReceivers(const Collider& self) {
  for (const auto& component : self.gameObject()->components())
    receivers_.emplace_back(component.get());
  const Rigidbody* body = self.attachedRigidbody();
  // A body on the collider's own object adds nothing: its components are already listed and would
  // be called twice.
  if (!body || body->gameObject() == self.gameObject()) return;
  for (const auto& component : body->gameObject()->components()) {
    receivers_.emplace_back(component.get());
  }
}

}  // namespace engine
