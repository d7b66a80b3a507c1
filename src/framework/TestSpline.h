#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Spline.h"

namespace Brevon::Spline {

// Places its object on a spline at a distance every frame, looking along the curve.
class TestSpline : public engine::Component {
 public:
  engine::Ref<Spline> spline;
  float distance = 0;

  template <class F>
  void Fields(F& f) {
    f("spline", spline);
    f("distance", distance);
  }

  void Update() override;
};

}  // namespace Brevon::Spline
