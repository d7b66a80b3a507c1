#pragma once

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "flow/GameState.h"
#include "framework/ExecutionOrder.h"
#include "world/Hero.h"
#include "world/PlayerController.h"

class Popup_Prelose;

// The screen of a running level: feeds the drag to the hero, shows the hero's and the food's
// progress, pauses, opens the revive offer and hands the outcome to PlayInfo's handlers.
class State_Playing : public Brevon::GameState {
 public:
  engine::Ref<PlayerController> controller;
  // Shown on levels with food.
  engine::Ref<engine::GameObject> progressView;
  // The gems counter of levels with food (not on the first level).
  engine::Ref<engine::GameObject> gemsView;
  // Shown on levels without food: the one gems counter of a gem rush.
  engine::Ref<engine::GameObject> totalGemsView;
  engine::Ref<engine::Slider> heroProgress;
  engine::Ref<engine::Slider> followedProgress;
  engine::Ref<engine::Image> followedImage;
  engine::Ref<engine::Button> pauseButton;
  // Shown on the first level only: how to shape the hero, until it has been shaped twice.
  engine::Ref<engine::GameObject> tutorial;

  template <class F>
  void Fields(F& f) {
    f("controller", controller);
    f("progressView", progressView);
    f("gemsView", gemsView);
    f("totalGemsView", totalGemsView);
    f("heroProgress", heroProgress);
    f("followedProgress", followedProgress);
    f("followedImage", followedImage);
    f("pauseButton", pauseButton);
    f("tutorial", tutorial);
  }

  int ExecutionOrder() const override { return Brevon::ExecutionOrder::kStatePlaying; }
  void Awake() override;
  void Start() override;
  void Update() override;
  // Pauses: time stands still under the pause popup.
  void Back() override;

 private:
  // Counts the drags that shaped the hero; the tutorial leaves after the second one and gives
  // way to the lesson's hand while that shows.
  void FollowTutorial(float sizeChange);
  void OnHeroState(Hero::StateMode state);
  void OfferRevive();
  void Revive(bool keepmove);
  void OnPause(bool goHome);
  // Hands the run's outcome to PlayInfo's win or loss handlers, once.
  void Finish(bool won);

  engine::Ref<Popup_Prelose> offer_;
  bool finished_ = false;
  int shapings_ = 0;
  bool shaping_ = false;
  bool tutorialShown_ = false;
};
