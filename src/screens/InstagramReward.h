#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/Base.h"
#include "framework/SimpleAnimation.h"

// The social reward's button: visiting the studio's social page pays once, then it hides.
class InstagramReward : public Brevon::Base {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<Brevon::SimpleAnimation> animator;

  template <class F>
  void Fields(F& f) {
    f("button", button);
    f("animator", animator);
  }

  void Start() override;

 private:
  void Claim();
};
