#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/BotAnswer.h"
#include "flow/GameState.h"

// The loading cover, held open by Loading's count; the back key cannot close it. A forced
// update shows the update panel instead, whose button opens the store page and quits.
class Popup_Loading : public Brevon::GameState, public Brevon::BotAnswered {
 public:
  engine::Ref<engine::GameObject> defaultObject;
  engine::Ref<engine::GameObject> updateObject;
  engine::Ref<engine::Button> updateButton;

  template <class F>
  void Fields(F& f) {
    f("defaultObject", defaultObject);
    f("updateObject", updateObject);
    f("updateButton", updateButton);
  }

  // Forwarders to Loading.
  static void Show();
  static void Hide();

  void Start() override;
  void Update() override;
  void Back() override {}
  // The cover closes by itself: a bot waits.
  Brevon::BotTap BotAnswer(const Brevon::BotWishes&) override { return {}; }
};
