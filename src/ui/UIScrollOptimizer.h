#pragma once

#include <glm/glm.hpp>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Base.h"

namespace Brevon {

// Keeps only the rows of a long scroll list active that lie in (or near) the viewport, the
// content's parent. Its own and the viewport's rectangles are cached when it is created.
class UIScrollOptimizer : public Base {
 public:
  enum class ScrollDirection { Horisontal = 0, Vertical = 1 };
  static constexpr float kRefreshSeconds = 0.25f;

  glm::vec2 extraOffset{0.0f};
  // Sets the rows' children active or not, rather than the rows themselves.
  bool manageChild = true;
  ScrollDirection scrollDirection = ScrollDirection::Vertical;

  template <class F>
  void Fields(F& f) {
    f("extraOffset", extraOffset);
    f("manageChild", manageChild);
    f("scrollDirection", scrollDirection);
  }

  void Awake() override;
  void OnEnable() override;
  void UpdateChildren();

 private:
  bool IsVisible(const engine::RectTransform& child) const;
  engine::Routine Refresh();

  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::RectTransform> viewport_;
};

}  // namespace Brevon
