#pragma once

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/BotAnswer.h"
#include "flow/GameState.h"

// Presents a payout of gems and/or a hero that the caller has already credited. Closing it flies
// the gems to the gem counters on screen, which roll up to the new amount.
class Popup_Rewards : public Brevon::GameState, public Brevon::BotAnswered {
 public:
  engine::Ref<engine::GameObject> emptyContent;
  engine::Ref<engine::GameObject> gemsContent;
  engine::Ref<engine::Text> gemsLabel;
  engine::Ref<engine::GameObject> heroContent;
  engine::Ref<engine::Image> heroImage;
  // Closes the popup (a full-screen control).
  engine::Ref<engine::Button> closeButton;
  // Seconds of game time before the popup shows itself.
  float delay = 0;

  template <class F>
  void Fields(F& f) {
    f("emptyContent", emptyContent);
    f("gemsContent", gemsContent);
    f("gemsLabel", gemsLabel);
    f("heroContent", heroContent);
    f("heroImage", heroImage);
    f("closeButton", closeButton);
    f("delay", delay);
  }

  // Hides what there is not to give; call right after opening, before the first frame. The
  // gems, already paid, stay off the gem counters until they fly there on closing.
  Popup_Rewards* Setup(int gems, int heroId, float delay);

  void Awake() override;
  void Start() override;
  void Back() override;
  void OnDestroy() override;

  Brevon::BotTap BotAnswer(const Brevon::BotWishes& wishes) override;

 private:
  engine::Routine Present();

  int gems_ = 0;
};
