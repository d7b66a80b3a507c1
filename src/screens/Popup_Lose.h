#pragma once

#include <functional>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/BotAnswer.h"
#include "flow/GameState.h"

// The end of a lost run: its button (or the back key) closes it, continues and shows the
// level-end advert.
class Popup_Lose : public Brevon::GameState, public Brevon::BotAnswered {
 public:
  engine::Ref<engine::Button> button;

  template <class F>
  void Fields(F& f) {
    f("button", button);
  }

  // Stores the action run once when the player continues.
  Popup_Lose* Setup(std::function<void()> onClose);

  void Start() override;
  void Back() override;

  Brevon::BotTap BotAnswer(const Brevon::BotWishes& wishes) override;

 private:
  void Continue();

  std::function<void()> onClose_;
};
