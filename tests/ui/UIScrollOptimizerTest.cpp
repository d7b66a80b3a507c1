/*
 * Checks that a scrolling list switches off what lies outside its viewport, both at the first
 * update and after scrolling. The rows are placed by hand, so which of them overlap the 300-unit
 * window can be worked out from their index. By default the optimizer switches a row's children;
 * with `manageChild` off it switches the rows.
 */
#include "ui/UIScrollOptimizer.h"

#include <gtest/gtest.h>

#include "engine/ui/UiTest.h"

namespace {

using Brevon::UIScrollOptimizer;

// Ten rows of 100 units, top-anchored down a content under a 300-unit viewport; each row
// holds one cell that the optimizer switches.
class UIScrollOptimizerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    viewport = Element("Viewport", {0, 0}, {400, 300});
    content = TopAnchored("Content", viewport, 0, 1000);
    for (int i = 0; i < 10; ++i) {
      // Row 3, for example, sits at -300 and covers 300 to 400 units below the content's top.
      engine::GameObject* row = TopAnchored("Row" + std::to_string(i), content, -100.0f * i, 100);
      Element("Cell", row->transform(), {0, 0}, {400, 100});
      rows.push_back(row);
    }
  }
  // Hangs from its parent's top edge, `y` units up (negative: down).
  static engine::GameObject* TopAnchored(const std::string& name, engine::GameObject* parent,
                                         float y, float height) {
    engine::GameObject* object = Element(name, parent->transform(), {0, y}, {400, height});
    auto* rect = Rect(object);
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0, 1);
    return object;
  }
  // Reads each cell's own flag, which stays true even when the row above it is off.
  std::vector<bool> CellsShown() const {
    std::vector<bool> shown;
    for (auto* row : rows)
      shown.push_back(row->transform()->GetChild(0)->gameObject()->activeSelf());
    return shown;
  }

  engine::GameObject* viewport = nullptr;
  engine::GameObject* content = nullptr;
  std::vector<engine::GameObject*> rows;
};

TEST_F(UIScrollOptimizerTest, OnlyRowsInTheViewportKeepTheirCellsFromCreationOn) {
  content->AddComponent<UIScrollOptimizer>();
  // Row 3 only touches the viewport's lower edge at 300, and touching does not count as visible.
  EXPECT_EQ(CellsShown(),
            (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}))
      << "the first update, as the optimizer comes alive, has its rectangles";
  Rect(content)->anchoredPosition.y = 300;
  // The cast cuts off a part of a frame, so one more is added to be sure that a refresh has
  // happened.
  Step(static_cast<int>(UIScrollOptimizer::kRefreshSeconds / kFrame) + 1);
  EXPECT_EQ(CellsShown(),
            (std::vector<bool>{false, false, false, true, true, true, false, false, false, false}));
}

TEST_F(UIScrollOptimizerTest, WithoutManagingChildrenTheRowsThemselvesSwitch) {
  // Inactive while it is set up, because the first update comes as the optimizer comes alive and
  // has to see both settings.
  content->SetActive(false);
  auto* optimizer = content->AddComponent<UIScrollOptimizer>();
  optimizer->manageChild = false;
  optimizer->extraOffset = {0, 100};
  content->SetActive(true);
  EXPECT_TRUE(rows[3]->activeSelf()) << "the extra offset reaches one row further";
  EXPECT_FALSE(rows[4]->activeSelf());
  EXPECT_TRUE(rows[4]->transform()->GetChild(0)->gameObject()->activeSelf());
}

}  // namespace
