/*
 * Keeps a collider's Bullet shape in step with its transform, size and layer. Attach makes the
 * collider a part of a body or gives it a collision object of its own, and Detach undoes either.
 * SyncObject serves the second case: it compares the current pose and measures with those last
 * fitted, and resizes the shape or remakes it only when they differ.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() : Component(false) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Get()) world->Add(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Get()) world->Remove(*this);
}

Collider* Collider::Owning(const btCollisionObject& object, int childIndex) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape && shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // The index matters only for a compound; one outside its children, such as -1, gives null.
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    shape = compound->getChildShape(childIndex);
  }
  return shape ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

const btCollisionObject* Collider::collisionObject() const {
  // Its own object comes first, because a trigger with a body has both.
  if (object_) return object_.get();
  return body_ ? body_->body_.get() : nullptr;
}

Collider::Pose Collider::PoseIn(const Transform* frame) const {
  // Composed from the local values, as Transform::lossyScale does: cheaper than matrices for
  // every collider in every step.
  Pose pose;
  pose.position = center;
  // Climbs from the collider's own transform up to the frame, which is left out. A centre of (1,
  // 0, 0) under scale 2 and position (5, 0, 0), unturned, becomes (7, 0, 0).
  for (const Transform* node = transform(); node && node != frame; node = node->parent()) {
    pose.position =
        node->localPosition() + node->localRotation() * (node->localScale() * pose.position);
    pose.rotation = node->localRotation() * pose.rotation;
    pose.scale *= node->localScale();
  }
  if (frame) {
    // The frame's scale still has to be applied here, because a Bullet body's transform carries
    // none.
    const glm::vec3 frameScale = frame->lossyScale();
    pose.position *= frameScale;
    pose.scale *= frameScale;
  }
  return pose;
}

bool Collider::Fits(const Pose& pose) const {
  return shape_ && pose == pose_ && Measures(pose.scale) == measures_;
}

bool Collider::Reshaped() const {
  // Measured at the fitted scale, so a change of the transform's scale does not count, only the
  // collider's own fields.
  return center != fittedCenter_ || Measures(pose_.scale) != measures_;
}

bool Collider::Refit(const Pose& pose) {
  const glm::vec4 measures = Measures(pose.scale);
  // The stored pose and measures stay as they were on failure, and the caller has to remake the
  // shape.
  if (!shape_ || !FitShape(*shape_, measures)) return false;
  pose_ = pose;
  measures_ = measures;
  fittedCenter_ = center;
  return true;
}

void Collider::Remake(const Pose& pose) {
  measures_ = Measures(pose.scale);
  pose_ = pose;
  fittedCenter_ = center;
  // This destroys the old shape, so a Bullet object still pointing to it must be given the new one
  // at once.
  shape_ = MakeShape(measures_);
  shape_->setUserPointer(this);
}

bool Collider::RefreshLayer(const LayerMatrix& layers) {
  const int layer = gameObject()->layer();
  if (layer == layer_) return false;
  layer_ = layer;
  group_ = LayerMatrix::Bit(layer);
  mask_ = layers.MaskOf(layer);
  return true;
}

bool Collider::Meets(const Collider& other) const {
  return (group_ & other.mask_) != 0 && (other.group_ & mask_) != 0;
}

void Collider::Attach(PhysicsWorld& world, Rigidbody* body) {
  body_ = body;
  attachedAsTrigger_ = isTrigger;
  // Makes RefreshLayer take group and mask afresh, even if the object's layer is the same as at
  // the last attachment.
  layer_ = -1;
  RefreshLayer(world.layers());
  // A trigger stays out of its body's compound shape and gets an object of its own.
  if (body && !isTrigger) {
    body->AddCollider(world, *this);
    return;
  }
  Remake(PoseIn(nullptr));
  AddObject(world);
}

void Collider::AddObject(PhysicsWorld& world) {
  object_ = std::make_unique<btCollisionObject>();
  object_->setCollisionShape(shape_.get());
  int flags = body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object_->setCollisionFlags(flags);
  object_->forceActivationState(body_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  object_->setWorldTransform(bullet::ToBullet(pose_.position, pose_.rotation));
  world.dynamics().addCollisionObject(object_.get(), static_cast<int>(group_),
                                      static_cast<int>(mask_));
  transform()->colliders_.push_back(this);
}

void Collider::Detach(PhysicsWorld& world) {
  if (object_) {
    std::erase(transform()->colliders_, this);
    // Done before the removal, which drops the object's contact pairs; a body asleep on this
    // collider would otherwise stay hanging.
    world.WakeBodiesTouching(*object_);
    world.dynamics().removeCollisionObject(object_.get());
    object_.reset();
  } else if (body_ && shape_) {
    body_->RemoveCollider(world, *this);
  }
  // Released last, since the object or the body's compound pointed to it until now.
  shape_.reset();
  body_ = nullptr;
}

void Collider::SyncObject(PhysicsWorld& world) {
  btCollisionWorld& dynamics = world.dynamics();
  const Pose pose = PoseIn(nullptr);
  if (!Fits(pose)) {
    if (!Refit(pose)) {
      Remake(pose);
      object_->setCollisionShape(shape_.get());
      // Cached pairs may hold contact algorithms made for the old shape, so they are dropped.
      dynamics.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
          object_->getBroadphaseHandle(), dynamics.getDispatcher());
    }
    object_->setWorldTransform(bullet::ToBullet(pose_.position, pose_.rotation));
    // The broad phase still has the old bounds until they are updated.
    dynamics.updateSingleAabb(object_.get());
    world.WakeBodiesTouching(*object_);
  }
  if (RefreshLayer(world.layers())) {
    btBroadphaseProxy* proxy = object_->getBroadphaseHandle();
    // The filter is written first, because the refresh makes a new proxy from the old one's group
    // and mask.
    proxy->m_collisionFilterGroup = static_cast<int>(group_);
    proxy->m_collisionFilterMask = static_cast<int>(mask_);
    dynamics.refreshBroadphaseProxy(object_.get());
  }
}

}  // namespace engine
