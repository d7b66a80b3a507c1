#pragma once

#include <functional>
#include <string>

#include "config/OroModel.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/BotAnswer.h"
#include "flow/GameState.h"
#include "framework/SimpleAnimation.h"

// A single chest that pays a given reward model when tapped, then closes itself. It stays
// until it has paid: the back key does nothing before.
class Popup_Chest : public Brevon::GameState, public Brevon::BotAnswered {
 public:
  static constexpr float kCloseDelay = 1.0f;

  engine::Ref<engine::Button> button;
  engine::Ref<Brevon::SimpleAnimation> animator;
  // "Tap the chest!", gone once it is tapped.
  engine::Ref<engine::GameObject> hint;

  template <class F>
  void Fields(F& f) {
    f("button", button);
    f("animator", animator);
    f("hint", hint);
  }

  // `placement` is accepted and not used; onPaid runs once the chest has paid.
  Popup_Chest* Setup(const Oro::Model::Reward& reward, const std::string& placement,
                     std::function<void()> onPaid = {});
  void Awake() override;
  void Start() override;
  void Back() override;
  bool paid() const { return paid_; }

  Brevon::BotTap BotAnswer(const Brevon::BotWishes& wishes) override;

 private:
  void Open();
  Oro::Model::Reward reward_;
  std::function<void()> onPaid_;
  bool ready_ = false;
  bool paid_ = false;
};
