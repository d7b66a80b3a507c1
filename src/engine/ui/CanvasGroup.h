#pragma once

#include "engine/core/Component.h"

namespace engine {

class Transform;

// Fades, disables and hides from the pointer a whole subtree of the UI. Groups multiply their
// alpha and combine their flags down the tree, up to a group that ignores its parents.
class CanvasGroup : public Component {
 public:
  CanvasGroup() : Component(false) {}

  float alpha = 1;
  // Controls below react to the pointer.
  bool interactable = true;
  // Graphics below can be hit by the pointer.
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  template <class F>
  void Fields(F& f) {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
    f("ignoreParentGroups", ignoreParentGroups);
  }

  // The combined effect of the groups on an object and its ancestors.
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Adds `group` below the groups already combined.
    void Apply(const CanvasGroup& group);
  };
  // What the enabled groups at and above `transform` amount to.
  static State Inherited(const Transform* transform);
};

}  // namespace engine
