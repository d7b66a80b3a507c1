#pragma once

#include <glm/glm.hpp>

#include "engine/core/RectTransform.h"

namespace Brevon {

// Lays copies of a cell out in rows from the first cell's place: cell `index` sits `columns`
// to a row, each step the cell's size plus `spacing`, rows going down.
struct UiGrid {
  static void Place(engine::RectTransform& cell, glm::vec2 firstPosition, int index, int columns,
                    glm::vec2 spacing) {
    const glm::vec2 step = cell.sizeDelta + spacing;
    const glm::vec2 slot(static_cast<float>(index % columns), static_cast<float>(index / columns));
    cell.anchoredPosition = firstPosition + glm::vec2(slot.x * step.x, -slot.y * step.y);
  }
};

}  // namespace Brevon
