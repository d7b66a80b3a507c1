#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Base.h"

// One slot of the heroes grid: the hero's face when owned, yellow when it is the played one.
class UiHerosItem : public Brevon::Base {
 public:
  static constexpr glm::vec4 kSelectedColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

  engine::Ref<engine::Image> backImage;
  engine::Ref<engine::Image> heroImage;
  engine::Ref<engine::Button> button;
  // Shown while the hero is locked.
  engine::Ref<engine::GameObject> lockedMark;
  glm::vec4 defaultColor{1.0f};

  template <class F>
  void Fields(F& f) {
    f("backImage", backImage);
    f("heroImage", heroImage);
    f("button", button);
    f("lockedMark", lockedMark);
    f("defaultColor", defaultColor);
  }

  int HeroId() const { return heroId_; }
  UiHerosItem* Setup(int heroId);
  // Plays the slot's hero when owned and not played yet; every slot of the grid redraws.
  void OnClick();
  void UpdateVisual();

 private:
  int heroId_ = 0;
  glm::vec4 lockedColor_{1.0f};
};
