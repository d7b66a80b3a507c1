#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/AppModule.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/LayerMatrix.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionObject;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class CollisionFilter;
class Rigidbody;

// The scene's Bullet world. Each fixed step it takes in what code changed (transforms,
// collider sizes, layers), advances the simulation by 0.02 s, writes the bodies' poses back
// to their transforms and then sends the contact callbacks.
class PhysicsWorld : public AppModule {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The running app's world, or null when no app runs.
  static PhysicsWorld* Get();

  void FixedStep() override;

  // The Bullet world itself, for queries.
  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
  // Read from the configuration on first use.
  const LayerMatrix& layers();

 private:
  friend class Collider;
  friend class Rigidbody;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // The nearest body in the world on the collider's object or an ancestor.
  Rigidbody* BodyOf(const Collider& collider) const;
  void Reattach(Collider& collider);
  // Bodies asleep against an object that moved, changed or leaves would not notice it.
  void WakeBodiesTouching(const btCollisionObject& object);
  void SyncColliders();

  // Outlives the Bullet world, whose pair cache calls it.
  std::unique_ptr<CollisionFilter> filter_;
  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::optional<LayerMatrix> layers_;
  ContactReporter contacts_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
};

}  // namespace engine
