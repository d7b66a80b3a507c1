#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/Rewards.h"
#include "framework/Base.h"
#include "framework/SimpleAnimation.h"

// One chest of the chest board: a tap with a key in hand opens it and shows what it paid.
class UiChestItem : public Brevon::Base {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<Brevon::SimpleAnimation> animator;
  // Shown once opened, with the payout.
  engine::Ref<engine::Text> rewardLabel;

  template <class F>
  void Fields(F& f) {
    f("button", button);
    f("animator", animator);
    f("rewardLabel", rewardLabel);
  }

  // onOpen runs after each opening that paid.
  UiChestItem* Setup(std::function<void()> onOpen);
  // Shows an opened chest: no more taps, the payout, the celebration on `chest` and the sound.
  static void ShowOpened(engine::GameObject& chest, engine::Button* button,
                         Brevon::SimpleAnimation* animator, engine::Text* rewardLabel,
                         const Oro::Rewards::Result& result);

 private:
  void Open();
  std::function<void()> onOpen_;
};
