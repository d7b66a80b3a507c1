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

  // Cleared by Back: leaving has begun.
  engine::Ref<engine::GameObject> foodsViewHolder;
  std::vector<FoodView> foodViews;
  engine::Ref<engine::GameObject> rewardGemsHolder;
  engine::Ref<engine::Button> adButton;
  engine::Ref<engine::Button> noButton;
  engine::Ref<engine::Button> nextButton;

  template <class F>
  void Fields(F& f) {
    f("foodsViewHolder", foodsViewHolder);
    f("foodViews", foodViews);
    f("rewardGemsHolder", rewardGemsHolder);
    f("adButton", adButton);
    f("noButton", noButton);
    f("nextButton", nextButton);
  }

  void Start() override;
  // Leaves for a fresh home screen, once.
  void Back() override;

 private:
  engine::Routine Present();
  void ShowFoods();
  void OfferClaim();
  engine::Routine Claim();

  bool claiming_ = false;
};
