#pragma once

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/GameState.h"

// The worlds popup: the road ahead and the studio's social page once the player has seen it.
class Popup_Worlds : public Brevon::GameState {
 public:
  engine::Ref<engine::Button> facebookButton;
  engine::Ref<engine::Button> instagramButton;
  engine::Ref<engine::Button> closeButton;

  template <class F>
  void Fields(F& f) {
    f("facebookButton", facebookButton);
    f("instagramButton", instagramButton);
    f("closeButton", closeButton);
  }

  void Start() override;
};
