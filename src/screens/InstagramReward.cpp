/*
 * Offers the social reward button while the reward is unclaimed and hides its own object
 * otherwise.
 */
#include "screens/InstagramReward.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "profile/SocialReward.h"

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
  // The amount paid is not needed: the button goes either way.
  Oro::SocialReward::Claim();
  gameObject()->SetActive(false);
}
