#pragma once

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "flow/GameState.h"
#include "framework/ExecutionOrder.h"
#include "world/PlayerController.h"
#include "world/RunController.h"

// The screen of a running level: owns the run's controller, feeds the drag to the hero, shows
// the hero's and the food's progress, pauses, presents the revive offer the run asks for and
// the run's end: the win state, or the lose popup that leads home.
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

  // The run this screen plays, made with the screen.
  RunController& run() const { return *run_; }

 private:
  // Counts the drags that shaped the hero; the tutorial leaves after the second one and gives
  // way to the lesson's hand while that shows.
  void FollowTutorial(float sizeChange);
  void OfferRevive();
  void OnPause(bool goHome);
  // Awaits the run's end and presents it while this screen is open.
  engine::Routine PresentResult();
  void PresentLoss();

  engine::Ref<RunController> run_;
  int shapings_ = 0;
  bool shaping_ = false;
  bool tutorialShown_ = false;
};
