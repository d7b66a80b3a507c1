#pragma once

#include <vector>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/GameState.h"
#include "ui/UiConfetti.h"

// The screen after a won level: the food collection of the current set of three, the gems the
// win paid, "CLAIM xN" for a rewarded advert that multiplies them, and the way home.
class State_Win : public Brevon::GameState {
 public:
  // One food of the set of three.
  struct FoodView {
    // Its first child is the backdrop of a collected food.
    engine::Ref<engine::Transform> back;
    engine::Ref<engine::Image> foodImage;
    // Shown when collected.
    engine::Ref<engine::GameObject> tick;

    template <class F>
    void Fields(F& f) {
      f("back", back);
      f("foodImage", foodImage);
      f("tick", tick);
    }
  };

  static constexpr int kFoodsShown = 3;
  static constexpr float kShowAfterSeconds = 3;
  static constexpr float kLeaveWithGemsSeconds = 2.5f;
  // Seconds between the foods popping in one after another, once the row has come in.
  static constexpr float kFoodPopGap = 0.25f;
  // Seconds after leaving began at which the screen's elements go, when the gems make it wait.
  static constexpr float kHideAfterSeconds = 1.0f;

  // Cleared by Back: leaving has begun.
  engine::Ref<engine::GameObject> foodsViewHolder;
  std::vector<FoodView> foodViews;
  engine::Ref<engine::GameObject> rewardGemsHolder;
  engine::Ref<engine::Button> adButton;
  engine::Ref<engine::Button> noButton;
  engine::Ref<engine::Button> nextButton;
  // Behind everything: shot at the finish line at once, raining while the screen shows.
  engine::Ref<Brevon::UiConfetti> confetti;

  template <class F>
  void Fields(F& f) {
    f("foodsViewHolder", foodsViewHolder);
    f("foodViews", foodViews);
    f("rewardGemsHolder", rewardGemsHolder);
    f("adButton", adButton);
    f("noButton", noButton);
    f("nextButton", nextButton);
    f("confetti", confetti);
  }

  void Start() override;
  // Leaves for a fresh home screen, once.
  void Back() override;

 private:
  engine::Routine Present();
  void ShowFoods();
  // The foods of the row pop in one by one, the collected ones' ticks after them.
  void PopFoods();
  engine::Routine Pop(engine::Ref<engine::Transform> element, float delay);
  engine::Routine HideWhileLeaving();
  void OfferClaim();
  engine::Routine Claim();

  bool claiming_ = false;
};
