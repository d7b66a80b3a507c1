#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class LayerMatrix;
class PhysicsWorld;
class Rigidbody;

// A shape that takes part in the physics world, sized by its object's world scale. It moves
// with the nearest enabled Rigidbody on its object or an ancestor, else it is static; either
// way it follows its transform when code moves or scales it. Its object's layer decides whom
// it meets (LayerMatrix). A collider's body is chosen when the collider or a body is enabled.
class Collider : public Component {
 public:
  ~Collider() override;

  // Offset of the shape from the object's origin, in the object's local space.
  glm::vec3 center{0.0f};
  // Reports OnTriggerEnter/Exit and lets everything pass instead of colliding.
  bool isTrigger = false;

  // The body this collider moves with; null when it is static.
  Rigidbody* attachedRigidbody() const { return body_; }

  template <class F>
  void Fields(F& f) {
    f("center", center);
    f("isTrigger", isTrigger);
  }

  void OnEnable() override;
  void OnDisable() override;

  // The collider a Bullet object stands for; `childIndex` picks a child of a body's compound
  // shape. Null when the object or child is not a collider's.
  static Collider* Owning(const btCollisionObject& object, int childIndex);

 protected:
  Collider();

  // The shape's size at a world scale, in the units MakeShape and FitShape take.
  virtual glm::vec4 Measures(const glm::vec3& scale) const = 0;
  virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec4& measures) const = 0;
  // Resizes a shape MakeShape made; false when it has to be made anew instead.
  virtual bool FitShape(btCollisionShape& /*shape*/, const glm::vec4& /*measures*/) const {
    return false;
  }

  // Smallest world size of any shape dimension; smaller ones are raised to it.
  static constexpr float kMinimumSize = 1e-4f;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class CollisionFilter;
  friend class Physics;

  // Where the shape sits relative to a frame (a transform's position and rotation, without
  // its scale), and the scale it is seen at.
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    bool operator==(const Pose&) const = default;
  };

  // Relative to `frame`, or to the world when it is null.
  Pose PoseIn(const Transform* frame) const;
  // Whether the shape was last fitted to this pose at the current size.
  bool Fits(const Pose& pose) const;
  // Whether code changed the centre or size since the shape was last fitted.
  bool Reshaped() const;
  // Resizes the shape in place to the pose; false when it has to be remade.
  bool Refit(const Pose& pose);
  void Remake(const Pose& pose);
  // Takes the object's current layer; true when it changed.
  bool RefreshLayer(const LayerMatrix& layers);
  bool Meets(const Collider& other) const;

  // Joins the world on its own or as a part of `body`.
  void Attach(PhysicsWorld& world, Rigidbody* body);
  void Detach(PhysicsWorld& world);
  bool attached() const { return shape_ != nullptr; }
  // The Bullet object the shape is a part of: its own or its body's; null out of the world.
  const btCollisionObject* collisionObject() const;
  // Follows transform, size and layer when the collider is a collision object of its own.
  void SyncObject(PhysicsWorld& world);
  void AddObject(PhysicsWorld& world);

  Rigidbody* body_ = nullptr;
  bool registered_ = false;
  bool attachedAsTrigger_ = false;
  std::unique_ptr<btCollisionShape> shape_;
  // Its own collision object, unless it is a part of its body's compound shape.
  std::unique_ptr<btCollisionObject> object_;
  Pose pose_;
  glm::vec4 measures_{0.0f};
  glm::vec3 fittedCenter_{0.0f};
  int layer_ = -1;
  std::uint32_t group_ = 0;
  std::uint32_t mask_ = 0;
};

}  // namespace engine
