#pragma once

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/Rewards.h"
#include "framework/Base.h"

// What rises out of an opening chest: the reward's icon (a gem, or the face of the hero it
// gave) and its amount.
class UiChestReward : public Brevon::Base {
 public:
  static constexpr const char* kNewHero = "NEW!";

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> amount;

  template <class F>
  void Fields(F& f) {
    f("icon", icon);
    f("amount", amount);
  }

  // Shows `result`: a hero's face when it gave one, else the gem the layout holds; "+gems",
  // or kNewHero for a hero alone.
  void Show(const Oro::Rewards::Result& result);
};
