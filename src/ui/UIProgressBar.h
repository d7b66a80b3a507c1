#pragma once

#include "framework/Base.h"

namespace Brevon {

// Shows a value out of a maximum by the element's width.
class UIProgressBar : public Base {
 public:
  // The full width, taken from the element on the first Set.
  float initwidth = 0;

  template <class F>
  void Fields(F& f) {
    f("initwidth", initwidth);
  }

  void Set(float value, float maxValue);
};

}  // namespace Brevon
