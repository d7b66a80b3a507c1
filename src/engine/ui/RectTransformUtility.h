#pragma once

#include <glm/glm.hpp>

#include "engine/core/RectTransform.h"

namespace engine {

// Conversions between screen points and UI rectangles. Under screen-space canvases the UI's
// world space is the screen in pixels, so no camera takes part.
class RectTransformUtility {
 public:
  // The point of `rect`'s plane under `screenPoint`, in `rect`'s local space (relative to its
  // pivot). False when the plane is seen edge-on.
  static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, glm::vec2 screenPoint,
                                                 glm::vec2& localPoint);
};

}  // namespace engine
