#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class PhysicsWorld;

// Puts its object under the physics world's control: gravity, forces and contacts move it, and
// the world writes its pose back to the transform after every step. The colliders of the
// object and of its descendants (down to another Rigidbody) make up its shape. Moving the
// transform from code teleports the body.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  // The velocity loses drag × 0.02 of itself in every 0.02 s physics step.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  // The same for the angular velocity.
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  // Moved only by its transform; it pushes dynamic bodies and is not pushed back.
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  // Contacts and forces do not turn the body; code still may.
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // Radians per second about each world axis.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);
  glm::vec3 position() const;
  // Teleports the body and its transform.
  void SetPosition(const glm::vec3& position);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& rotation);

  // Pushes the body during the next physics step, in newtons.
  void AddForce(const glm::vec3& force);
  // A sleeping body stays still until something touches it, pushes it or sets its velocity.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  template <class F>
  void Fields(F& f) {
    f("mass", mass_);
    f("drag", drag_);
    f("angularDrag", angularDrag_);
    f("useGravity", useGravity_);
    f("isKinematic", isKinematic_);
    f("freezeRotation", freezeRotation_);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  friend class ContactReporter;

  bool inWorld() const { return body_ != nullptr; }
  void Create(PhysicsWorld& world);
  void Destroy(PhysicsWorld& world);
  // Mass, damping, gravity and flags from the settings.
  void ApplySettings();
  void UpdateMass();
  // Re-adds the body when its kind (dynamic or kinematic) changes.
  void Readd();

  void AddCollider(PhysicsWorld& world, Collider& collider);
  void RemoveCollider(PhysicsWorld& world, Collider& collider);
  int ChildIndex(const Collider& collider) const;
  void ShapeChanged(PhysicsWorld& world);
  void RefreshFilter(PhysicsWorld& world);

  // Before a step: follows code moves of the transform and of the colliders; notes the
  // velocity the contacts of the step report.
  void SyncBeforeStep(PhysicsWorld& world);
  void FollowTransform();
  void SyncColliders(PhysicsWorld& world);
  void FitChild(Collider& collider, const Collider::Pose& pose);
  // After a step: the body's pose to the transform.
  void WriteBack();
  void NoteTransform();

  // The body's velocity at a world point as the step began.
  glm::vec3 StepVelocityAt(const glm::vec3& point) const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};

  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  PhysicsWorld* world_ = nullptr;
  std::vector<Collider*> colliders_;
  glm::vec3 writtenPosition_{0.0f};
  glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 stepVelocity_{0.0f};
  glm::vec3 stepAngularVelocity_{0.0f};
  glm::vec3 stepCenter_{0.0f};
};

}  // namespace engine
