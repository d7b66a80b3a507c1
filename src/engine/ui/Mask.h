#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips what is drawn below it, and what the pointer can hit there, to its rectangle (its
// screen-aligned bounds when rotated).
class Mask : public Component {
 public:
  Mask() : Component(false) {}

  // Whether a graphic on the mask's own object is drawn.
  bool showMaskGraphic = true;

  template <class F>
  void Fields(F& f) {
    f("showMaskGraphic", showMaskGraphic);
  }
};

}  // namespace engine
