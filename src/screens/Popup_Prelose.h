#pragma once

#include <functional>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/PauseToken.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/BotAnswer.h"
#include "flow/GameState.h"
#include "flow/RunResult.h"

// The revive offer: presents a 2-second countdown with a rewarded advert, then the ready
// content once the advert paid, and reports each answer of the player to its handler.
class Popup_Prelose : public Brevon::GameState, public Brevon::BotAnswered {
 public:
  using Handler = std::function<void(Oro::ReviveAnswer answer)>;

  static constexpr float kOfferSeconds = 2;

  engine::Ref<engine::GameObject> offerContent;
  engine::Ref<engine::GameObject> readyContent;
  // The countdown ring.
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Button> adButton;
  // Continues a revived run from the ready content.
  engine::Ref<engine::Button> continueButton;
  // Seconds of real time left to take the offer.
  float timer = kOfferSeconds;
  Handler callbackFunc;

  template <class F>
  void Fields(F& f) {
    f("offerContent", offerContent);
    f("readyContent", readyContent);
    f("progress", progress);
    f("adButton", adButton);
    f("continueButton", continueButton);
    f("timer", timer);
  }

  // Stores the handler of the answers: Rewarded once the advert paid, then one closing answer.
  Popup_Prelose* Setup(Handler handler);
  // Closes the offer, going on with the revived run or declining; only the first close counts.
  void Close(bool keepmove);
  bool Revived() const { return revived_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  // Declines the offer; continues once revived; does nothing while the advert runs.
  void Back() override;

  Brevon::BotTap BotAnswer(const Brevon::BotWishes& wishes) override;

 private:
  engine::Routine WatchAdvert();
  void ShowReady();
  void Close(Oro::ReviveAnswer answer);

  // The countdown runs (the popup's update).
  bool counting_ = true;
  bool watching_ = false;
  bool revived_ = false;
  bool closed_ = false;
  // Game time stands still while the offer is open, until the hero is revived.
  engine::PauseToken pause_;
};
