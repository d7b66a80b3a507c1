#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Brevon {

// Hierarchy and UI-rectangle shortcuts.
class TransformEx {
 public:
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  // Local scale, rotation and position, and with two rectangles their anchors, size and
  // anchored position.
  static void CopyValuesFrom(engine::Transform& self, const engine::Transform& source);
  static void DestroyNow(engine::Transform& self);
  // Destroys `count` children from `startIndex` at once (negative: all from there on).
  static void RemoveChildren(engine::Transform& self, int startIndex = 0, int count = -1);
  // Keeps only the child at `except`.
  static void RemoveChildrenBut(engine::Transform& self, int except);
  static void SetChilderenActive(engine::Transform& self, bool active);
  // Activates the child at `index` and deactivates every other one.
  static void SetActiveChild(engine::Transform& self, int index);

  static engine::RectTransform* AsRectTransform(engine::Transform& self) {
    return dynamic_cast<engine::RectTransform*>(&self);
  }
  static glm::vec3 GetAnchordPosition(engine::Transform& self);
  static void SetAnchordPosition(engine::Transform& self, const glm::vec3& position);
  static void SetAnchordPositionY(engine::Transform& self, float y);
  static void SetAnchordHeight(engine::Transform& self, float height);
  static void SetAnchordWidth(engine::Transform& self, float width);
  // Insets: left is offsetMin.x, bottom offsetMin.y, right -offsetMax.x, top -offsetMax.y.
  static float GetEdge(engine::Transform& self, Edge edge);
  static void SetEdge(engine::Transform& self, Edge edge, float value);

  // Under `parent` without keeping the world position, then the given local placement.
  static void SetParent(engine::Transform& self, engine::Transform* parent,
                        const glm::vec3& localPosition, const glm::vec3& localScale);

  // With inactives, the first T on the object or any ancestor, active or not.
  template <class T>
  static T* GetComponentInParent(engine::Transform& self, bool inactives) {
    if (!inactives) {
      for (engine::Transform* node = &self; node; node = node->parent()) {
        if (!node->gameObject()->activeInHierarchy()) continue;
        if (T* found = node->gameObject()->GetComponent<T>()) return found;
      }
      return nullptr;
    }
    return self.gameObject()->GetComponentInParent<T>();
  }
  // The T on the child at `index`, or else the first T below it.
  template <class T>
  static T* GetChild(engine::Transform& self, int index) {
    engine::Transform* child = self.GetChild(static_cast<size_t>(index));
    if (!child) return nullptr;
    if (T* own = child->gameObject()->GetComponent<T>()) return own;
    return child->gameObject()->GetComponentInChildren<T>(true);
  }

  // The centre of self's world corners, seen through `camera`, as a local point of destination.
  static glm::vec2 LocalPointToLocalPointInRectangle(engine::RectTransform& self,
                                                     engine::RectTransform& destination,
                                                     const engine::Camera* camera);
  // A world point seen through `camera` (the main one when null) as a local point of self.
  static glm::vec2 WorldPointToLocalPoint(engine::RectTransform& self, const glm::vec3& worldPoint,
                                          const engine::Camera* camera,
                                          const engine::Canvas* canvas);
};

}  // namespace Brevon
