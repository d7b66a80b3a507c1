/*
 * Presents a won level and leads back home. Start fills the food row, picks the buttons and fires
 * confetti at once, while Present reveals the elements three seconds later. Claim waits for the
 * advert and pays the multiplied gems only if it was rewarded. Back clears foodsViewHolder, and
 * Present, PopFoods and Claim test that reference to stop once leaving has begun.
 */
#include "screens/State_Win.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <memory>
#include <string>

#include "config/InfrastructureConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "flow/GameManager.h"
#include "flow/PlayInfo.h"
#include "framework/AudioManager.h"
#include "profile/LevelPayout.h"
#include "profile/OroProfile.h"
#include "screens/State_Main.h"
#include "services/OroAd.h"
#include "ui/ButtonEx.h"
#include "ui/UiScreenFade.h"
#include "ui/UiShowHide.h"
#include "world/Factory.h"

REGISTER_COMPONENT(State_Win);

void State_Win::Start() {
  ShowFoods();
  if (rewardGemsHolder) rewardGemsHolder->SetActive(Oro::PlayInfo::result().reward.gems > 0);
  OfferClaim();
  if (nextButton) nextButton->onClick.Add(*this, [this] { Back(); });
  if (noButton) noButton->onClick.Add(*this, [this] { Back(); });
  if (adButton) {
    const int multiplier = Oro::Ad::Places::LevelWinClaim().reward;
    Brevon::ButtonEx::SetText(adButton.get(), "CLAIM x" + std::to_string(multiplier));
    adButton->onClick.Add(*this, [this] { StartRoutine(Claim()); });
  }
  Brevon::AudioManager::PlaySound(Oro::Factory::Sounds().win);
  Oro::Ad::ShowLevelEnd();
  if (confetti) confetti->Fire();
  StartRoutine(Present());
}

engine::Routine State_Win::Present() {
  co_await engine::Wait::Seconds(kShowAfterSeconds);
  // Left before it showed: its elements are already on their way out.
  if (!foodsViewHolder) co_return;
  Brevon::UiShowHide::ShowAll(*transform());
  if (confetti) confetti->StartRain();
  PopFoods();
}

void State_Win::PopFoods() {
  if (!foodsViewHolder || !foodsViewHolder->activeSelf()) return;
  float delay = 0;
  for (const FoodView& view : foodViews) {
    // The delay keeps growing across both loops: three food images start at 0.25, 0.5 and 0.75
    // seconds, and two shown ticks follow at 1.0 and 1.25.
    if (view.foodImage) StartRoutine(Pop(view.foodImage->transform(), delay += kFoodPopGap));
  }
  for (const FoodView& view : foodViews) {
    if (view.tick && view.tick->activeSelf()) {
      StartRoutine(Pop(view.tick->transform(), delay += kFoodPopGap));
    }
  }
}

// Grows from nothing past its size and settles, on unscaled time.
engine::Routine State_Win::Pop(engine::Ref<engine::Transform> element, float delay) {
  constexpr float kSeconds = 0.35f;
  constexpr float kOvershoot = 0.3f;
  if (!element) co_return;
  // Shrunk before the wait, so the element doesn't show at full size until its turn comes.
  element->SetLocalScale(glm::vec3(0, 0, 1));
  co_await engine::Wait::Unscaled(delay);
  for (float t = 0; t < kSeconds && element; t += engine::Time::unscaledDeltaTime()) {
    const float k = t / kSeconds;
    const float scale = k + kOvershoot * std::sin(k * glm::pi<float>());
    element->SetLocalScale(glm::vec3(scale, scale, 1));
    co_await engine::Wait::NextFrame();
  }
  // The loop ends before drawing the last step, so the exact size is set here. The element is
  // tested again because it may have gone during a wait.
  if (element) element->SetLocalScale(glm::vec3(1));
}

// Leaving with gems waits: a last shot of confetti at once, then the screen's elements go and
// the veil comes over the finish before the next level is built.
engine::Routine State_Win::HideWhileLeaving() {
  if (confetti) confetti->Fire();
  co_await engine::Wait::Seconds(kHideAfterSeconds);
  if (confetti) confetti->StopRain();
  Brevon::UiShowHide::HideAll(*transform());
  // Measured back from the 2.5 seconds after which Back opens the home screen: one second has
  // passed, and the veil starts one fade length before the end.
  co_await engine::Wait::Seconds(kLeaveWithGemsSeconds - kHideAfterSeconds -
                                 Brevon::UiScreenFade::kSeconds);
  Brevon::UiScreenFade::Cover();
}

void State_Win::ShowFoods() {
  if (!foodsViewHolder) return;
  const int foodId = Oro::PlayInfo::foodId();
  if (foodId <= 0 || Oro::PlayInfo::result().grabFoods <= 0) {
    foodsViewHolder->SetActive(false);
    return;
  }
  // The count runs in steps of four: Foods() at 3 marks two views, at 4 all three, and at 5 none
  // again. The sprites follow the level's food: foodId 6 gives base 5, so the row shows 5, 6 and
  // 7.
  const int collected = (Oro::Profile::Foods() - 1) % 4;
  const int base = foodId / 4 * 4 + 1;
  for (int i = 0; i < kFoodsShown && i < static_cast<int>(foodViews.size()); ++i) {
    const FoodView& view = foodViews[i];
    const bool got = i < collected;
    if (view.back) {
      for (size_t child = 0; child < view.back->childCount(); ++child) {
        view.back->GetChild(child)->gameObject()->SetActive(got && child == 0);
      }
    }
    if (view.foodImage) {
      view.foodImage->sprite = Oro::Factory::Followeds::GetSprite(base + i);
      // Made transparent rather than inactive, so a food not yet collected still takes its turn in
      // PopFoods.
      view.foodImage->color.a = got ? 1.0f : 0.0f;
    }
    if (view.tick) view.tick->SetActive(got);
  }
}

void State_Win::OfferClaim() {
  // The level must be above the minimum: with a minimum of 3 the offer first appears on level 4.
  // Next is shown exactly when the offer is not.
  const bool offer =
      Oro::PlayInfo::result().reward.gems > 0 &&
      Oro::PlayInfo::level().number > Infrastructure::Config::AdPlaces().rewardedMinLevel;
  if (adButton) adButton->gameObject()->SetActive(offer);
  // "No, thanks" belongs to the offer.
  if (noButton) noButton->gameObject()->SetActive(offer);
  if (nextButton) nextButton->gameObject()->SetActive(!offer);
}

engine::Routine State_Win::Claim() {
  if (claiming_ || !foodsViewHolder || !adButton) co_return;
  claiming_ = true;
  adButton->interactable = false;
  // Shared with the callback, so the state outlives this routine if the screen goes first. The
  // done() test lets only the first answer count.
  auto outcome = std::make_shared<engine::TaskState<bool>>();
  Oro::Ad::ShowWinClaim([outcome](bool rewarded) {
    if (!outcome->done()) outcome->SetResult(rewarded);
  });
  const bool rewarded = co_await engine::Task<bool>(outcome);
  // Leaving began meanwhile: the gems stand as paid.
  if (!foodsViewHolder || !adButton) co_return;
  // Without a reward the button opens again for another try; after a reward claiming_ stays true,
  // so the gems are multiplied at most once.
  if (!rewarded) {
    claiming_ = false;
    adButton->interactable = true;
    co_return;
  }
  Oro::LevelPayout::PayClaim(Oro::Ad::Places::LevelWinClaim().reward);
  adButton->gameObject()->SetActive(false);
  if (noButton) noButton->gameObject()->SetActive(false);
  if (nextButton) {
    nextButton->gameObject()->SetActive(true);
    Brevon::UiShowHide::ShowAll(*nextButton->transform());
  }
}

void State_Win::Back() {
  if (!foodsViewHolder) return;
  foodsViewHolder = nullptr;
  for (engine::Button* button : {adButton.get(), noButton.get(), nextButton.get()}) {
    if (button) button->interactable = false;
  }
  // Saved before the wait, so the profile doesn't depend on the delayed call below. With no gems
  // paid the delay is 0 and HideWhileLeaving is skipped.
  Infrastructure::Profile::Save();
  const float delay = Oro::PlayInfo::result().reward.gems > 0 ? kLeaveWithGemsSeconds : 0;
  if (delay > 0) StartRoutine(HideWhileLeaving());
  DelayCall(delay, [] {
    Brevon::GameManager::ClosePopup(true);
    Brevon::GameManager::OpenState<State_Main>(true);
  });
}
