#include "engine/core/RectTransform.h"

namespace engine {

void RectTransform::SetOffsetMin(const glm::vec2& offset) {
  const glm::vec2 change = offset - offsetMin();
  sizeDelta -= change;
  anchoredPosition += change * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
  const glm::vec2 change = offset - offsetMax();
  sizeDelta += change;
  anchoredPosition += change * pivot;
}

}  // namespace engine
