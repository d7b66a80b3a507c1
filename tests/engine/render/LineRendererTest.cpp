/*
 * Checks the mesh, bounds and draw item that a LineRenderer produces from its points and widths.
 * The fixture makes one line per test; tests set the points and then call Fill, which returns
 * false when there is nothing to draw.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/GameObject.h"

namespace {

class LineRendererTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
  }
  engine::LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, DrawsARibbonOfItsWidthsAcrossTheObjectsZAxis) {
  engine::DrawItem item;
  EXPECT_FALSE(line->Fill(item)) << "no points, nothing to draw";
  line->SetPositions({{0, 0, 0}, {10, 0, 0}});
  line->startWidth = 2;
  line->endWidth = 4;
  line->color = {1, 0, 0, 1};
  line->SetPosition(1, {10, 0, 0});
  ASSERT_TRUE(line->Fill(item));
  ASSERT_NE(item.mesh, nullptr);
  // Two vertices per point. The points span 10 in x, and the wider end, 4, sets the extent in y.
  ASSERT_EQ(item.mesh->vertices().size(), 4u);
  EXPECT_EQ(item.mesh->bounds().size(), glm::vec3(10, 4, 0)) << "wide across y, flat in z";
  EXPECT_EQ(item.color, glm::vec4(1, 0, 0, 1));
  EXPECT_TRUE(item.transparent);
}

TEST_F(LineRendererTest, PointsOutOfRangeReadTheOriginAndWriteNothing) {
  line->SetPositionCount(2);
  line->SetPosition(5, {1, 1, 1});
  line->SetPosition(-1, {1, 1, 1});
  EXPECT_EQ(line->GetPosition(5), glm::vec3(0.0f));
  EXPECT_EQ(line->positions(), (std::vector<glm::vec3>{glm::vec3(0.0f), glm::vec3(0.0f)}));
  // A negative count ends up as zero.
  line->SetPositionCount(-3);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
  line->useWorldSpace = false;
  line->SetPositions({{0, 0, 0}, {1, 0, 0}});
  line->transform()->SetPosition({0, 5, 0});
  engine::DrawItem item;
  ASSERT_TRUE(line->Fill(item));
  // The offset travels in the model matrix, whose column 3 is the translation. bounds() is in
  // world space: the midpoint 0.5 in x, raised by 5.
  EXPECT_EQ(glm::vec3(item.model[3]), glm::vec3(0, 5, 0));
  EXPECT_EQ(line->bounds().center, glm::vec3(0.5f, 5, 0));
}

}  // namespace
