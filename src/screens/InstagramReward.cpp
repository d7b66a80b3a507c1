/*
 * Hides the object at start if the reward was already claimed; otherwise a tap claims it, shows
 * the gems paid in a popup and hides the object.
 */
#include "screens/InstagramReward.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "profile/SocialReward.h"
#include "screens/Popup_Rewards.h"

REGISTER_COMPONENT(InstagramReward);

void InstagramReward::Start() {
  if (Oro::SocialReward::Claimed()) {
    gameObject()->SetActive(false);
    return;
  }
  if (animator) animator->PlayById(0, true);
  if (button) button->onClick.Add(*this, [this] { Claim(); });
}

void InstagramReward::Claim() {
  // The amount comes from the claim itself, so the popup shows what was paid.
  const int gems = Oro::SocialReward::Claim();
  if (auto* rewards = Brevon::GameManager::OpenPopup<Popup_Rewards>()) rewards->Setup(gems, 0, 0);
  gameObject()->SetActive(false);
}
