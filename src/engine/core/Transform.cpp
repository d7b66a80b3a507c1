/*
 * Keeps the tree of objects and converts between local and world space. Local values and the
 * parent link are the source of truth; the world matrix is a cache built on demand from the
 * parent's. A change goes through Changed, which drops the cached matrices below it and queues the
 * transform once in the App's moved list. Code that writes a local field directly must therefore
 * call Changed itself.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Degrees in [0, 360) of a rotation applied as Z, then X, then Y.
glm::vec3 ToEulerDegrees(const glm::quat& rotation) {
  float y = 0, x = 0, z = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), y, x, z);
  glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    // A turn of -90 degrees reads as 270.
    if (degrees[i] < 0) degrees[i] += 360.0f;
  }
  return degrees;
}

// Component-wise a / b that leaves a where b is (nearly) zero.
glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
  glm::vec3 result = a;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(b[i]) > 1e-6f) result[i] = a[i] / b[i];
  }
  return result;
}

}  // namespace

Transform::~Transform() {
  // The App's list holds raw pointers, so a queued transform must take itself out before it goes.
  if (moved_ && App::Exists()) std::erase(App::Get().movedTransforms_, this);
}

void Transform::NoteMoved() {
  // The flag keeps a transform from being queued twice, however often it changes.
  if (moved_) return;
  moved_ = true;
  App::Get().movedTransforms_.push_back(this);
}

void Transform::Changed() {
  InvalidateWorld();
  NoteMoved();
}

void Transform::InvalidateWorld() {
  // A kept matrix implies a kept one in the parent, so if this one is already dropped, nothing
  // below is kept and the walk can stop.
  if (!worldKept_) return;
  worldKept_ = false;
  for (const auto& child : children_) child->transform()->InvalidateWorld();
}

std::vector<std::shared_ptr<GameObject>>& Transform::Siblings() const {
  // The answer follows parent_, so SetParent has to ask once before changing the parent and once
  // after.
  return parent_ ? parent_->children_ : App::Get().roots_;
}

Transform* Transform::root() {
  Transform* node = this;
  while (node->parent_) node = node->parent_;
  return node;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* node = this; node; node = node->parent_) {
    if (node == ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Transform::SetParent: a transform cannot become a child of its own descendant");
    return;
  }
  // World values depend on the parent chain, so they are read before the parent changes.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();

  // The sibling list owns the object; this extra reference keeps it alive between leaving the old
  // list and joining the new one.
  auto self = std::static_pointer_cast<GameObject>(gameObject()->shared_from_this());
  auto& oldSiblings = Siblings();
  std::erase(oldSiblings, self);
  parent_ = parent;
  Siblings().push_back(self);
  Changed();

  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
    // The local scale is what remains after the new parent's: a world scale of 2 under a parent
    // scale of 4 becomes 0.5.
    localScale_ = SafeDivide(worldScale, parentScale);
    Changed();
  }
  // Done last, once the new place is settled; a root counts as having an active parent.
  gameObject()->RefreshActivation(parent ? parent->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::GetChild(size_t index) const {
  return index < children_.size() ? children_[index]->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = Siblings();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == gameObject()) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const int current = GetSiblingIndex();
  if (current < 0) return;
  const int last = static_cast<int>(siblings.size()) - 1;
  // The target is the index after removal: moving A to 2 in A, B, C, D gives B, C, A, D.
  const int target = std::clamp(index, 0, last);
  auto self = siblings[current];
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + target, std::move(self));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  // Each pass consumes one name and goes down one level. The first child with that name is taken,
  // with no return to a later namesake if the rest of the path fails. An empty path gives this
  // transform.
  while (node && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name() == name) {
        next = child->transform();
        break;
      }
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(node);
}

void Transform::SetLocalPosition(const glm::vec3& position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  Changed();
}
void Transform::SetLocalRotation(const glm::quat& rotation) {
  const glm::quat normalized = glm::normalize(rotation);
  // Compared after normalising, so a scaled copy of the same quaternion need not count as a
  // change.
  if (normalized == localRotation_) return;
  localRotation_ = normalized;
  Changed();
}
void Transform::SetLocalScale(const glm::vec3& scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  Changed();
}

glm::vec3 Transform::localEulerAngles() const {
  return ToEulerDegrees(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  const glm::vec3 radians = glm::radians(degrees);
  localRotation_ = glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z));
  Changed();
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 matrix = glm::mat4_cast(localRotation_);
  // Scaling the rotation's columns applies scale first, then rotation, then the translation in the
  // last column.
  matrix[0] *= localScale_.x;
  matrix[1] *= localScale_.y;
  matrix[2] *= localScale_.z;
  matrix[3] = glm::vec4(localPosition_, 1.0f);
  return matrix;
}

glm::mat4 Transform::localToWorldMatrix() const {
  if (!worldKept_) {
    // Asking the parent first makes it keep its matrix too, which InvalidateWorld relies on.
    world_ = parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
    worldKept_ = true;
  }
  return world_;
}

glm::vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

void Transform::SetPosition(const glm::vec3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
  // Multiplied up the chain from rotations alone, so scale never enters.
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const {
  return ToEulerDegrees(rotation());
}

glm::vec3 Transform::lossyScale() const {
  // A per-axis product that ignores rotation between the levels.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
  // Position and scale are left out, so moving or scaling an object does not alter its forward,
  // right and up.
  return rotation() * direction;
}

}  // namespace engine
