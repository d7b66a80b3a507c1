/*
 * Checks the grid helper's column count and cell placement; a count below 1 is treated as 1 and
 * logged as an error once for a template.
 */
#include "ui/UiGrid.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/GameObject.h"

namespace {

using UiGridTest = EngineTest;

TEST_F(UiGridTest, ColumnsNotAboveZeroAreATemplateErrorAndLayOneColumn) {
  ExpectError("Template States/Popup_Heros: a grid needs 1 or more columns, not 0");
  ExpectError("Template States/Popup_OpenChest: a grid needs 1 or more columns, not -2");
  EXPECT_EQ(Brevon::UiGrid::Columns(3, "States/Popup_Heros"), 3);
  EXPECT_EQ(Brevon::UiGrid::Columns(0, "States/Popup_Heros"), 1);
  EXPECT_EQ(Brevon::UiGrid::Columns(0, "States/Popup_Heros"), 1) << "logged once";
  EXPECT_EQ(Brevon::UiGrid::Columns(-2, "States/Popup_OpenChest"), 1);

  auto* cell = static_cast<engine::RectTransform*>(engine::GameObject::CreateUI()->transform());
  cell->sizeDelta = {100, 50};
  // Index 4 in 3 columns is column 1, row 1: x is 10 + (100 + 10) = 120 and y is -(50 + 10) = -60.
  // With 0 columns a single one is used, so index 2 lands in row 2 at -120.
  const struct {
    int index, columns;
    glm::vec2 expected;
  } cases[] = {{4, 3, {10 + 110, -60}}, {2, 0, {10, -120}}, {1, -1, {10, -60}}};
  for (const auto& c : cases) {
    Brevon::UiGrid::Place(*cell, {10, 0}, c.index, c.columns, {10, 10});
    EXPECT_EQ(cell->anchoredPosition, c.expected) << c.index << " of " << c.columns;
  }
}

}  // namespace
