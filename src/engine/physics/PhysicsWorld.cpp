#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleOrder.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ENGINE_MODULE(PhysicsWorld, ModuleOrder::kPhysics);

namespace {

// Pairs that may touch at once and their collision algorithms, kept in pools made up front;
// more spill to the heap. Bullet's default of 4096 each costs about 4 MB.
constexpr int kPooledPairs = 256;
// New leaves of the static tree that make it worth rebuilding, at the least.
constexpr int kStaticTreeGrowth = 16;

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return info;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<CollisionFilter>()),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get())) {
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static colliders are refreshed when they move, not every step.
  dynamics_->setForceUpdateAllAabbs(false);
  // Overlaps are undone by moving the bodies apart, never by speeding them apart.
  dynamics_->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Get() {
  return App::Exists() ? App::Get().GetModule<PhysicsWorld>() : nullptr;
}

const LayerMatrix& PhysicsWorld::layers() {
  if (!layers_) layers_ = LayerMatrix::Load();
  return *layers_;
}

void PhysicsWorld::FixedStep() {
  App::Get().TakeMovedTransforms(moved_);
  if (colliders_.empty() && bodies_.empty()) {
    contacts_.Clear();
    return;
  }
  SyncColliders();
  for (Rigidbody* body : bodies_) body->SyncBeforeStep(*this);
  dynamics_->stepSimulation(Time::fixedDeltaTime, 0);
  BalanceStaticTree();
  for (Rigidbody* body : bodies_) body->WriteBack();
  contacts_.Collect(*dispatcher_);
  contacts_.Dispatch();
}

void PhysicsWorld::SyncColliders() {
  for (Transform* transform : moved_) FollowMoves(*transform);
  for (Collider* collider : colliders_) {
    if (collider->isTrigger != collider->attachedAsTrigger_) {
      Reattach(*collider);
    } else if (collider->object_ && collider->Reshaped()) {
      collider->SyncObject(*this);
    }
  }
}

void PhysicsWorld::FollowMoves(Transform& transform) {
  for (Collider* collider : transform.colliders_) collider->SyncObject(*this);
  for (const auto& child : transform.children_) FollowMoves(*child->transform());
}

void PhysicsWorld::BalanceStaticTree() {
  // Bullet moves a collider into its static tree once it has stood still for two steps, one
  // insertion at a time: a road laid piece by piece makes a tree as deep as a list, which every
  // cast then walks. Rebuilt top-down once it has grown by an eighth, it stays about as deep as
  // the logarithm of its leaves; a few colliders coming and going are left to Bullet.
  btDbvt& still = broadphase_->m_sets[1];
  balancedStaticLeaves_ = std::min(balancedStaticLeaves_, still.m_leaves);
  if (still.m_leaves - balancedStaticLeaves_ <= std::max(kStaticTreeGrowth, still.m_leaves / 8)) {
    return;
  }
  still.optimizeTopDown();
  balancedStaticLeaves_ = still.m_leaves;
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  colliders_.push_back(&collider);
  collider.Attach(*this, BodyOf(collider));
}

void PhysicsWorld::Remove(Collider& collider) {
  if (!collider.registered_) return;
  collider.Detach(*this);
  collider.registered_ = false;
  std::erase(colliders_, &collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body.inWorld()) return;
  // Create comes first because BodyOf skips bodies that are not in the world.
  body.Create(*this);
  bodies_.push_back(&body);
  // The new body takes over only the colliders for which it is now the nearest. A collider below a
  // child that has a body of its own in the world stays with that child.
  for (Collider* collider : colliders_) {
    if (collider->body_ == &body || !collider->transform()->IsChildOf(body.transform())) continue;
    if (BodyOf(*collider) == &body) Reattach(*collider);
  }
}

void PhysicsWorld::Remove(Rigidbody& body) {
  if (!body.inWorld()) return;
  // Colliders leave while the body's shape still exists, and wait here until Destroy is done. Only
  // then does BodyOf pass over this body and find one further up, or null for a collider on its
  // own.
  std::vector<Collider*> released;
  for (Collider* collider : colliders_) {
    if (collider->body_ != &body) continue;
    collider->Detach(*this);
    released.push_back(collider);
  }
  body.Destroy(*this);
  std::erase(bodies_, &body);
  for (Collider* collider : released) collider->Attach(*this, BodyOf(*collider));
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) const {
  for (const Transform* node = collider.transform(); node; node = node->parent()) {
    Rigidbody* body = node->gameObject()->GetComponent<Rigidbody>();
    if (body && body->inWorld()) return body;
  }
  return nullptr;
}

void PhysicsWorld::Reattach(Collider& collider) {
  collider.Detach(*this);
  collider.Attach(*this, BodyOf(collider));
}

void PhysicsWorld::WakeBodiesTouching(const btCollisionObject& object) {
  for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
    if (manifold->getBody0() == &object) manifold->getBody1()->activate();
    if (manifold->getBody1() == &object) manifold->getBody0()->activate();
  }
}

}  // namespace engine
