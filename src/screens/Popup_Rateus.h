#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/BotAnswer.h"
#include "flow/GameState.h"

// The rating prompt: five stars; sending a rating above two stars opens the store page.
class Popup_Rateus : public Brevon::GameState, public Brevon::BotAnswered {
 public:
  static constexpr const char* kLaterText = "LATER";

  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Text> closeLabel;
  engine::Ref<engine::Button> sendButton;
  // The star buttons, in order; each rates its number.
  std::vector<engine::Ref<engine::Button>> starButtons;

  template <class F>
  void Fields(F& f) {
    f("stars", stars);
    f("closeButton", closeButton);
    f("closeLabel", closeLabel);
    f("sendButton", sendButton);
    f("starButtons", starButtons);
  }

  Popup_Rateus* Setup(std::function<void()> onClose);
  void SetRate(int value);
  void Awake() override;
  void Start() override;
  void Back() override;

  Brevon::BotTap BotAnswer(const Brevon::BotWishes& wishes) override;

 private:
  void DrawStars();
  void Send();
  // The later button sits in the middle of its row until a rating brings the send button.
  void PlaceCloseButton(bool besideSend);
  std::function<void()> onCloseFunc_;
  float closeBesideSendX_ = 0.0f;
};
