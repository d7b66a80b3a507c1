/*
 * Checks how a dragged piece turns pointer positions into its own position and which states it
 * reports. Beginning a drag stores the offset from pointer to piece; a later move adds that
 * offset, then snaps to the grid, then clamps to the bound. Freezing a piece suppresses its moves,
 * and a static cancel acts on the drag under way.
 */
#include "ui/UIDragable.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTest.h"

namespace {

using Brevon::UIDragable;

// A piece on a full-screen board whose pivot is its lower-left corner, so that board points
// are screen pixels.
class UIDragableTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::GameObject* board = Element("Board", {0, 0}, {720, 1280});
    engine::GameObject* piece = Element("Piece", board->transform(), {100, 100}, {50, 50});
    drag = piece->AddComponent<UIDragable>();
    drag->OnStateChanged.Add(*drag, [this](UIDragable::State state) { states.push_back(state); });
    Step();
  }
  engine::PointerEventData At(glm::vec2 point) {
    engine::PointerEventData data;
    data.position = point;
    return data;
  }
  void DragTo(glm::vec2 point) {
    auto data = At(point);
    drag->OnDrag(data);
  }

  UIDragable* drag = nullptr;
  std::vector<UIDragable::State> states;
};

TEST_F(UIDragableTest, PositionsKeepTheGrabOffsetAndSnapHalvesToEven) {
  auto begin = At({110, 110});
  drag->OnBeginDrag(begin);
  EXPECT_EQ(drag->offset, glm::vec2(-10, -10));
  drag->snap = {true, {50, 50}};
  // With the offset of -10, pointer 85 gives 75, or 1.5 cells of 50, and rounds to 2 cells, 100.
  // Pointer 135 gives 125, or 2.5 cells, and also rounds to 2.
  const std::pair<float, float> cases[] = {{85, 100}, {135, 100}, {60, 50}, {136, 150}};
  for (const auto& [pointer, snapped] : cases) {
    DragTo({pointer, 210});
    EXPECT_EQ(drag->Position().x, snapped) << pointer - 10;
    EXPECT_TRUE(drag->IsDragging());
  }
  drag->bound = {true, {0, 0}, {120, 120}};
  // Here 390 is 7.8 cells and snaps to 400 before the clamp; clamping first would give 120 and
  // then snap to 100.
  DragTo({400, 400});
  EXPECT_EQ(drag->Position(), glm::vec2(120, 120)) << "snapped to 400, then clamped";
}

TEST_F(UIDragableTest, AFrozenPieceReportsBeginAndEndButNoMoves) {
  drag->IsFreezed = true;
  auto data = At({110, 110});
  drag->OnBeginDrag(data);
  DragTo({300, 300});
  drag->OnEndDrag(data);
  EXPECT_EQ(states, (std::vector{UIDragable::State::StartDrag, UIDragable::State::EndDrag}));
  // Position still reads zero although the piece was laid out at 100, as neither begin, a frozen
  // move nor end touches it.
  EXPECT_EQ(drag->Position(), glm::vec2(0, 0));
}

TEST_F(UIDragableTest, CancellingEndsTheDragAtItsNextMove) {
  // No drag is under way yet, so this must not leave a cancel behind that would end the drag begun
  // next.
  UIDragable::CancelDrag();
  auto data = At({110, 110});
  drag->OnBeginDrag(data);
  DragTo({120, 120});
  UIDragable::CancelDrag();
  // The cancel takes effect here: this move reports EndDrag in place of Dragging.
  DragTo({130, 130});
  EXPECT_EQ(states, (std::vector{UIDragable::State::StartDrag, UIDragable::State::Dragging,
                                 UIDragable::State::EndDrag}));
  EXPECT_EQ(UIDragable::current(), nullptr);
  DragTo({140, 140});
  EXPECT_EQ(states.back(), UIDragable::State::Dragging) << "no cancel is left pending";
}

}  // namespace
