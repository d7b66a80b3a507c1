#pragma once

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace engine {

// Transform of a UI element: a rectangle placed by anchors in its parent's rectangle.
class RectTransform : public Transform {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // Lower-left corner relative to the lower-left anchor.
  glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  // Upper-right corner relative to the upper-right anchor.
  glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
  void SetOffsetMin(const glm::vec2& offset);
  void SetOffsetMax(const glm::vec2& offset);
};

}  // namespace engine
