/*
 * Ties a component's settings and transform to a Bullet body that exists only between Create and
 * Destroy. Outside that span settings and velocities are just stored, and Create hands them to the
 * new body. Around each step SyncBeforeStep carries transform and collider changes into Bullet,
 * and WriteBack carries the result out; the last pose noted in writtenPosition_ and
 * writtenRotation_ shows whether code has moved the transform since. The colliders' shapes are
 * children of one compound shape, so mass, bounds and filter must be brought up to date when
 * colliders change.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsWorld.h"

REGISTER_COMPONENT_AS(engine::Rigidbody, "Rigidbody");

namespace engine {

namespace {

constexpr float kMinimumMass = 1e-7f;
// Slower than this, in metres and radians per second, for two seconds: the body falls asleep.
constexpr float kSleepSpeed = 0.1f;
const btVector3 kGravity(0.0f, -9.81f, 0.0f);

// Bullet keeps (1 - damping)^dt of the velocity per step; the drag keeps 1 - drag × dt.
btScalar BulletDamping(float drag) {
  // The kept share is raised to 1/dt so that Bullet's own power of dt cancels out. Drag 0.05 at
  // 0.02 s keeps 0.999 per step; 0.999^50 is about 0.951, so the damping is about 0.049. Drag of
  // 50 or more keeps nothing and gives 1.
  const double kept = std::max(0.0, 1.0 - static_cast<double>(drag) * Time::fixedDeltaTime);
  return static_cast<btScalar>(1.0 - std::pow(kept, 1.0 / Time::fixedDeltaTime));
}

}  // namespace

Rigidbody::Rigidbody() : Component(false) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Get()) world->Add(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Get()) world->Remove(*this);
}

void Rigidbody::SetMass(float mass) {
  mass_ = std::max(mass, kMinimumMass);
  if (body_) UpdateMass();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = std::max(drag, 0.0f);
  if (body_) ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  if (body_) ApplySettings();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  if (body_) ApplySettings();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  if (body_) Readd();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) ApplySettings();
}

glm::vec3 Rigidbody::velocity() const {
  return body_ ? bullet::ToGlm(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  velocity_ = velocity;
  if (!body_) return;
  body_->setLinearVelocity(bullet::ToBullet(velocity));
  body_->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return body_ ? bullet::ToGlm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  angularVelocity_ = velocity;
  if (!body_) return;
  body_->setAngularVelocity(bullet::ToBullet(velocity));
  body_->activate(true);
}

glm::vec3 Rigidbody::position() const {
  return body_ ? bullet::ToGlm(body_->getWorldTransform().getOrigin()) : transform()->position();
}

void Rigidbody::SetPosition(const glm::vec3& position) {
  transform()->SetPosition(position);
  if (body_) FollowTransform();
}

glm::quat Rigidbody::rotation() const {
  return body_ ? bullet::ToGlm(body_->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::SetRotation(const glm::quat& rotation) {
  transform()->SetRotation(rotation);
  if (body_) FollowTransform();
}

void Rigidbody::AddForce(const glm::vec3& force) {
  if (!body_) return;
  body_->applyCentralForce(bullet::ToBullet(force));
  body_->activate(true);
}

void Rigidbody::Sleep() {
  // Bullet ignores this in the state DISABLE_DEACTIVATION, which ApplySettings gives kinematic
  // bodies, so those stay awake.
  if (body_) body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (body_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return body_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Create(PhysicsWorld& world) {
  world_ = &world;
  compound_ = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get());
  body_ = std::make_unique<btRigidBody>(info);
  body_->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
  body_->setLinearVelocity(bullet::ToBullet(velocity_));
  body_->setAngularVelocity(bullet::ToBullet(angularVelocity_));
  NoteTransform();
  body_->setWorldTransform(bullet::ToBullet(writtenPosition_, writtenRotation_));
  body_->setInterpolationWorldTransform(body_->getWorldTransform());
  // Flags and gravity are set before the body is added, since Bullet reads the flags while adding.
  // Group and mask start at 0 and are filled by RefreshFilter as colliders join.
  ApplySettings();
  world.dynamics().addRigidBody(body_.get(), 0, 0);
}

void Rigidbody::Destroy(PhysicsWorld& world) {
  // Read from the body while it still exists, so that a later Create resumes with them.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  world.dynamics().removeRigidBody(body_.get());
  body_.reset();
  compound_.reset();
  colliders_.clear();
  world_ = nullptr;
}

void Rigidbody::ApplySettings() {
  int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body_->setCollisionFlags(flags);
  if (isKinematic_) {
    body_->forceActivationState(DISABLE_DEACTIVATION);
  } else if (body_->getActivationState() == DISABLE_DEACTIVATION) {
    body_->forceActivationState(ACTIVE_TAG);
  }
  body_->setDamping(BulletDamping(drag_), BulletDamping(angularDrag_));
  body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body_->setGravity(useGravity_ ? kGravity : btVector3(0, 0, 0));
  const btScalar turning = freezeRotation_ ? 0 : 1;
  body_->setAngularFactor(btVector3(turning, turning, turning));
  // Comes last: setting the mass also recomputes the gravity force from the acceleration given
  // above, and marks a massless body static, which UpdateMass undoes for a kinematic one.
  UpdateMass();
}

void Rigidbody::UpdateMass() {
  btVector3 inertia(0, 0, 0);
  if (isKinematic_) {
    body_->setMassProps(0, inertia);
    // Bullet marks a massless body static; a kinematic one is not.
    body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
  } else {
    // Prefabs may author any mass; Bullet takes a massless body for a static one.
    mass_ = std::max(mass_, kMinimumMass);
    // Without children the inertia stays zero, which Bullet takes as infinite, so contacts cannot
    // turn the body.
    if (compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(mass_, inertia);
    body_->setMassProps(mass_, inertia);
  }
  body_->updateInertiaTensor();
}

void Rigidbody::Readd() {
  btDiscreteDynamicsWorld& dynamics = world_->dynamics();
  // Removing the body destroys its proxy, so the filter is read first. The settings change between
  // removal and adding because Bullet sorts bodies into its lists by their flags as they are
  // added.
  btBroadphaseProxy* proxy = body_->getBroadphaseHandle();
  const int group = proxy->m_collisionFilterGroup;
  const int mask = proxy->m_collisionFilterMask;
  dynamics.removeRigidBody(body_.get());
  ApplySettings();
  dynamics.addRigidBody(body_.get(), group, mask);
}

void Rigidbody::AddCollider(PhysicsWorld& world, Collider& collider) {
  collider.Remake(collider.PoseIn(transform()));
  compound_->addChildShape(bullet::ToBullet(collider.pose_.position, collider.pose_.rotation),
                           collider.shape_.get());
  colliders_.push_back(&collider);
  ShapeChanged(world);
  RefreshFilter(world);
}

void Rigidbody::RemoveCollider(PhysicsWorld& world, Collider& collider) {
  compound_->removeChildShape(collider.shape_.get());
  std::erase(colliders_, &collider);
  ShapeChanged(world);
  RefreshFilter(world);
}

int Rigidbody::ChildIndex(const Collider& collider) const {
  // Searched anew each time, because Bullet fills the gap of a removed child with the last one, so
  // indices do not last.
  for (int i = 0; i < compound_->getNumChildShapes(); ++i) {
    if (compound_->getChildShape(i) == collider.shape_.get()) return i;
  }
  return -1;
}

void Rigidbody::ShapeChanged(PhysicsWorld& world) {
  // The bounds come first, since Bullet derives a compound's inertia from them.
  compound_->recalculateLocalAabb();
  UpdateMass();
  world.dynamics().updateSingleAabb(body_.get());
  body_->activate(true);
  world.WakeBodiesTouching(*body_);
}

void Rigidbody::RefreshFilter(PhysicsWorld& world) {
  std::uint32_t group = 0;
  std::uint32_t mask = 0;
  // The body has one proxy for all its colliders, so it carries the union of their bits: groups 1
  // and 4 give 5. Without colliders both stay 0.
  for (const Collider* collider : colliders_) {
    group |= collider->group_;
    mask |= collider->mask_;
  }
  btBroadphaseProxy* proxy = body_->getBroadphaseHandle();
  proxy->m_collisionFilterGroup = static_cast<int>(group);
  proxy->m_collisionFilterMask = static_cast<int>(mask);
  // A new proxy drops the pairs the old filter let through and finds the ones it lets now.
  world.dynamics().refreshBroadphaseProxy(body_.get());
}

void Rigidbody::SyncBeforeStep(PhysicsWorld& world) {
  // Exact comparison works because NoteTransform stores what the transform returns, not what
  // Bullet supplied, so rounding in the conversion does not count as a move.
  if (transform()->position() != writtenPosition_ || transform()->rotation() != writtenRotation_) {
    FollowTransform();
  }
  SyncColliders(world);
  stepVelocity_ = bullet::ToGlm(body_->getLinearVelocity());
  stepAngularVelocity_ = bullet::ToGlm(body_->getAngularVelocity());
  stepCenter_ = bullet::ToGlm(body_->getCenterOfMassPosition());
}

void Rigidbody::FollowTransform() {
  NoteTransform();
  body_->setWorldTransform(bullet::ToBullet(writtenPosition_, writtenRotation_));
  // A kinematic body keeps its old interpolation pose, from which Bullet works out its velocity:
  // moved 0.1 m for a 0.02 s step, it pushes at 5 m/s. A dynamic body gets both poses, so the jump
  // is not taken for motion.
  if (!isKinematic_) body_->setInterpolationWorldTransform(body_->getWorldTransform());
  world_->dynamics().updateSingleAabb(body_.get());
  body_->activate(true);
}

void Rigidbody::SyncColliders(PhysicsWorld& world) {
  bool resized = false;
  bool relayered = false;
  for (Collider* collider : colliders_) {
    const Collider::Pose pose = collider->PoseIn(transform());
    if (!collider->Fits(pose)) {
      FitChild(*collider, pose);
      resized = true;
    }
    relayered |= collider->RefreshLayer(world.layers());
  }
  if (resized) ShapeChanged(world);
  if (relayered) RefreshFilter(world);
}

void Rigidbody::FitChild(Collider& collider, const Collider::Pose& pose) {
  const int index = ChildIndex(collider);
  // A shape that can be changed in place only needs its child moved. The false leaves the bounds
  // alone, as ShapeChanged recomputes them once for all colliders.
  if (collider.Refit(pose)) {
    compound_->updateChildTransform(index, bullet::ToBullet(pose.position, pose.rotation), false);
    return;
  }
  // The compound holds a plain pointer to the shape, so the child goes before Remake replaces it.
  compound_->removeChildShapeByIndex(index);
  collider.Remake(pose);
  compound_->addChildShape(bullet::ToBullet(pose.position, pose.rotation), collider.shape_.get());
}

void Rigidbody::WriteBack() {
  if (isKinematic_ || !body_->isActive()) return;
  const btTransform& pose = body_->getWorldTransform();
  transform()->SetPosition(bullet::ToGlm(pose.getOrigin()));
  transform()->SetRotation(bullet::ToGlm(pose.getRotation()));
  NoteTransform();
}

void Rigidbody::NoteTransform() {
  writtenPosition_ = transform()->position();
  writtenRotation_ = transform()->rotation();
}

glm::vec3 Rigidbody::StepVelocityAt(const glm::vec3& point) const {
  // Adds the turning part, the cross product with the arm from the centre. Turning at (0, 2, 0)
  // with the point 1 m along x adds (0, 0, -2).
  return stepVelocity_ + glm::cross(stepAngularVelocity_, point - stepCenter_);
}

}  // namespace engine
