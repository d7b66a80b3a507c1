#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/AppModule.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/LayerMatrix.h"

class btDbvtBroadphase;
class btCollisionConfiguration;
class btCollisionObject;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class CollisionFilter;
class Rigidbody;
class Transform;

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
  // Follows code changes of the colliders with objects of their own: those below a moved
  // transform, and those whose trigger flag, centre or size changed.
  void SyncColliders();
  void FollowMoves(Transform& transform);
  // Rebuilds the broad phase's tree of colliders that stay still when its leaves changed.
  void BalanceStaticTree();

  // Outlives the Bullet world, whose pair cache calls it.
  std::unique_ptr<CollisionFilter> filter_;
  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::optional<LayerMatrix> layers_;
  ContactReporter contacts_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  // Reused storage for the App's moved transforms.
  std::vector<Transform*> moved_;
  int balancedStaticLeaves_ = 0;
};

}  // namespace engine
