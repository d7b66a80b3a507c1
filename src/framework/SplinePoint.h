#pragma once

#include "engine/core/Component.h"

namespace Brevon::Spline {

// A marker of a spline, a direct child of the spline's object; its forward axis is the
// curve's direction there.
class SplinePoint : public engine::Component {
 public:
  // The handle length here is the section's chord times its power; else `power` itself.
  bool autoPower = true;
  float power = 1;

  template <class F>
  void Fields(F& f) {
    f("autoPower", autoPower);
    f("power", power);
  }
};

}  // namespace Brevon::Spline
