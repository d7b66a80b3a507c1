#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Collider;

// Position, rotation and scale of an object relative to its parent, and its place among its
// siblings. The transform owns its children objects; the app owns the roots.
class Transform : public Component {
 public:
  Transform() : Component(false) {}
  ~Transform() override;

  Transform* parent() const { return parent_; }
  // Moves the object under `parent` (null: to the roots) as its last child. With
  // worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();

  size_t childCount() const { return children_.size(); }
  // Makes room for `count` more children, so that parenting them later allocates nothing.
  void ReserveChildren(size_t count) { children_.reserve(children_.size() + count); }
  Transform* GetChild(size_t index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Finds a descendant by a path of child names ("Panel/Button"), inactive ones included.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;

  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position);
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation);
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale);
  // Degrees, applied as Z, then X, then Y.
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& rotation);
  glm::vec3 eulerAngles() const;
  glm::vec3 lossyScale() const;

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 TransformPoint(const glm::vec3& point) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
  glm::vec3 TransformDirection(const glm::vec3& direction) const;
  glm::vec3 forward() const { return TransformDirection({0, 0, 1}); }
  glm::vec3 right() const { return TransformDirection({1, 0, 0}); }
  glm::vec3 up() const { return TransformDirection({0, 1, 0}); }

 private:
  friend class GameObject;
  friend class App;
  friend class Collider;
  friend class PhysicsWorld;

  std::vector<std::shared_ptr<GameObject>>& Siblings() const;
  // Tells the App that this transform moved, turned, scaled, changed parent or layer.
  void NoteMoved();
  // After a change of the local values or the parent.
  void Changed();
  // Drops the world matrices kept here and below.
  void InvalidateWorld();

  Transform* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // In the App's list of moved transforms.
  bool moved_ = false;
  // The local-to-world matrix, kept until this transform or one above it changes; a kept one
  // has its parent's kept too.
  mutable glm::mat4 world_{1.0f};
  mutable bool worldKept_ = false;
  // The colliders on this object with collision objects of their own, which the physics world
  // moves when this transform or one above it moves.
  std::vector<Collider*> colliders_;
};

}  // namespace engine
