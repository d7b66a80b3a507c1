#pragma once

#include "engine/core/GameObject.h"

namespace Brevon {

// Cloning and destroying scene objects.
class ObjectEx {
 public:
  // A copy with the same name. With copyParent it goes under the source's parent (local
  // placement kept); with copyTransform it takes the source's local placement and rectangle.
  static engine::GameObject* Clone(engine::GameObject& self, bool copyParent = true,
                                   bool copyTransform = true);
  template <class T>
  static T* Clone(const engine::Component& component, bool copyParent = true,
                  bool copyTransform = true) {
    return Clone(*component.gameObject(), copyParent, copyTransform)->template GetComponent<T>();
  }
  // Clones without the parent, then puts the copy under `parent`.
  template <class T>
  static T* Clone(const engine::Component& component, engine::Transform* parent,
                  bool worldPositionStays = false, bool copyTransform = true) {
    engine::GameObject* copy = Clone(*component.gameObject(), false, copyTransform);
    copy->transform()->SetParent(parent, worldPositionStays);
    return copy->GetComponent<T>();
  }

  // The object's own T, else with includeChildren the first T below it.
  template <class T>
  static T* GetComponent(const engine::Component& component, bool includeChildren,
                         bool includeInactive) {
    engine::GameObject* object = component.gameObject();
    T* own = object->GetComponent<T>();
    if (own || !includeChildren) return own;
    return object->GetComponentInChildren<T>(includeInactive);
  }

  // Detaches, deactivates and destroys the object: it leaves the hierarchy and stops at once.
  static void DestroyNow(engine::GameObject* object);
};

}  // namespace Brevon
