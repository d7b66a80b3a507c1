#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/assets/PrefabProblems.h"
#include "engine/core/RectTransform.h"

namespace Brevon {

// Lays copies of a cell out in rows from the first cell's place: cell `index` sits `columns`
// to a row, each step the cell's size plus `spacing`, rows going down.
struct UiGrid {
  // `columns` as a template gives it, 1 (one column) when it is not above 0; that is logged
  // once as an error of `templateName`.
  static int Columns(int columns, std::string_view templateName) {
    if (columns > 0) return columns;
    engine::PrefabProblems::Report("Template " + std::string(templateName) +
                                   ": a grid needs 1 or more columns, not " +
                                   std::to_string(columns) + "; its cells go in one column");
    return 1;
  }

  static void Place(engine::RectTransform& cell, glm::vec2 firstPosition, int index, int columns,
                    glm::vec2 spacing) {
    const int perRow = columns > 0 ? columns : 1;
    const glm::vec2 step = cell.sizeDelta + spacing;
    const glm::vec2 slot(static_cast<float>(index % perRow), static_cast<float>(index / perRow));
    cell.anchoredPosition = firstPosition + glm::vec2(slot.x * step.x, -slot.y * step.y);
  }
};

}  // namespace Brevon
