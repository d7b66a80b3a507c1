#pragma once

#include "engine/core/Transform.h"

namespace Brevon {

// Show and hide transitions of screens and their elements.
class UiShowHide {
 public:
  // Starts the hide transition of every element at and below `root`; returns the longest hide
  // duration in seconds, 0 when there is none.
  static float HideAll(engine::Transform& root);
};

}  // namespace Brevon
