#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "framework/Base.h"

// The key slots: filled slots white, empty ones in disabledKeyColor, refreshed every second of
// real time (also while the game stands still).
class UiKeysView : public Brevon::Base {
 public:
  static constexpr float kRefreshSeconds = 1;

  std::vector<engine::Ref<engine::Image>> keys;
  glm::vec4 disabledKeyColor{0, 0, 0, 0.3f};

  template <class F>
  void Fields(F& f) {
    f("keys", keys);
    f("disabledKeyColor", disabledKeyColor);
  }

  void Start() override;

 private:
  engine::Routine Refresh();
};
