#pragma once

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"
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
  // A chest that paid nothing shows no icon.
  static constexpr const char* kEmpty = "EMPTY";

  engine::Ref<engine::Image> icon;
  // Behind a hero's face, which has no colour of its own.
  engine::Ref<engine::GameObject> heroBack;
  engine::Ref<engine::Text> amount;

  template <class F>
  void Fields(F& f) {
    f("icon", icon);
    f("heroBack", heroBack);
    f("amount", amount);
  }

  // Shows `result`: a hero's face when it gave one, else the gem the layout holds; "+gems",
  // or kNewHero for a hero alone, or kEmpty.
  void Show(const Oro::Rewards::Result& result);
};
