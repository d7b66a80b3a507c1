#pragma once

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Base.h"

// The hand that shows which way to drag: `up` (tall and thin) or `down` (short and wide), each
// a hand sliding along its arrow with a caption; it fades in when shown.
class UiShapeHint : public Brevon::Base {
 public:
  engine::Ref<engine::GameObject> up;
  engine::Ref<engine::GameObject> down;
  engine::Ref<engine::CanvasGroup> group;
  // Seconds the fade-in takes.
  float fadeIn = 0.25f;

  template <class F>
  void Fields(F& f) {
    f("up", up);
    f("down", down);
    f("group", group);
    f("fadeIn", fadeIn);
  }

  // Shows the drag up when `dragUp`, else the drag down.
  void Show(bool dragUp);
  void Hide();

  void Update() override;
};
