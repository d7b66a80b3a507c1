#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/Base.h"

namespace Brevon {

// A small celebration on a UI element: the element pops (grows and settles back) while a
// burst of confetti flies out of its centre and fades, on unscaled time.
class UiCelebration : public Base {
 public:
  int confettiCount = 18;
  float confettiSize = 18;
  // How far the confetti flies, in canvas units.
  float distance = 220;
  float duration = 0.8f;
  // The scale the element pops to.
  float popScale = 1.25f;
  std::vector<glm::vec4> colors{{1.0f, 0.85f, 0.2f, 1.0f},
                                {1.0f, 0.4f, 0.55f, 1.0f},
                                {0.35f, 0.85f, 1.0f, 1.0f},
                                {0.55f, 1.0f, 0.45f, 1.0f}};

  template <class F>
  void Fields(F& f) {
    f("confettiCount", confettiCount);
    f("confettiSize", confettiSize);
    f("distance", distance);
    f("duration", duration);
    f("popScale", popScale);
    f("colors", colors);
  }

  void Play();

 private:
  engine::Routine Pop();
  engine::Routine Burst();
};

}  // namespace Brevon
