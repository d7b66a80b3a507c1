#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Base.h"
#include "framework/SimpleAnimation.h"

// The daily reward's button: counts down to the next free chest and, once ready, opens the
// single chest paying the daily reward model; before, a tap says it is not ready yet.
class UiDailyReward : public Brevon::Base {
 public:
  static constexpr const char* kReadyText = "DAILY REWARD";
  static constexpr const char* kNotReadyText = "not ready yet!";

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> label;
  engine::Ref<Brevon::SimpleAnimation> animator;

  template <class F>
  void Fields(F& f) {
    f("button", button);
    f("label", label);
    f("animator", animator);
  }

  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine Tick();
  void Refresh();
  void Claim();
};
