/*
 * Switches a scroll list's children on or off by whether they overlap the viewport. Awake takes
 * this element as the moving content and its parent as the viewport, and a routine started in
 * OnEnable then repeats the test over the direct children, with a pause between passes.
 */
#include "ui/UIScrollOptimizer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "framework/TransformEx.h"

REGISTER_COMPONENT_AS(Brevon::UIScrollOptimizer, "UIScrollOptimizer");

namespace Brevon {

void UIScrollOptimizer::Awake() {
  content_ = rectTransform();
  viewport_ = parentRectTransform();
}

void UIScrollOptimizer::OnEnable() {
  StartRoutine(Refresh());
}

engine::Routine UIScrollOptimizer::Refresh() {
  while (true) {
    UpdateChildren();
    co_await engine::Wait::Seconds(kRefreshSeconds);
  }
}

// Compares anchored positions directly, taking a child's position as its top edge (left edge when
// horizontal). In a viewport 500 high with no extra offset, a child at -600 and 100 high is hidden
// at content y 0, since -600 + 500 is below 0, shows at 150, and is hidden again at 700, when its
// bottom reaches the top edge. extraOffset widens only the far side, bottom or right.
bool UIScrollOptimizer::IsVisible(const engine::RectTransform& child) const {
  const glm::vec2 viewport = viewport_->rect().size();
  if (scrollDirection == ScrollDirection::Vertical) {
    const float y = content_->anchoredPosition.y;
    const float a = child.anchoredPosition.y;
    const float s = -child.rect().height;
    return a + s + y < 0 && a + y + (viewport.y + extraOffset.y) > 0;
  }
  const float x = content_->anchoredPosition.x;
  const float a = child.anchoredPosition.x;
  const float s = child.rect().width;
  return a + s + x > 0 && a + x - (viewport.x + extraOffset.x) < 0;
}

void UIScrollOptimizer::UpdateChildren() {
  if (!content_ || !viewport_) return;
  for (size_t i = 0; i < transform()->childCount(); ++i) {
    auto* child = dynamic_cast<engine::RectTransform*>(transform()->GetChild(i));
    if (!child) continue;
    const bool visible = IsVisible(*child);
    // With manageChild the result is passed on at every pass; otherwise SetActive is called only
    // when the state changes.
    if (manageChild) {
      TransformEx::SetChilderenActive(*child, visible);
    } else if (child->gameObject()->activeSelf() != visible) {
      child->gameObject()->SetActive(visible);
    }
  }
}

}  // namespace Brevon
