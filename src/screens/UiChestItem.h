#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/Rewards.h"
#include "framework/Base.h"
#include "framework/SimpleAnimation.h"

// One chest of the chest board: a tap with a key in hand opens it and shows what it paid.
class UiChestItem : public Brevon::Base {
 public:
  // Seconds of game time before the reward popup shows what a chest paid.
  static constexpr float kRewardsDelay = 1.0f;
  // The animator's opening: the lid flies up in a burst and the reward rises out.
  static constexpr int kOpenAnimation = 1;

  engine::Ref<engine::Button> button;
  engine::Ref<Brevon::SimpleAnimation> animator;

  template <class F>
  void Fields(F& f) {
    f("button", button);
    f("animator", animator);
  }

  // onOpen runs after each opening that paid.
  UiChestItem* Setup(std::function<void()> onOpen);
  // Shows an opened chest: no more taps, its opening (with what it paid rising out) and
  // celebration on `chest`, the reward popup with what it paid, and the sound.
  static void ShowOpened(engine::GameObject& chest, engine::Button* button,
                         Brevon::SimpleAnimation* animator, const Oro::Rewards::Result& result);

 private:
  void Open();
  std::function<void()> onOpen_;
};
