/*
 * Pays the social reward once, with a flag in the profile as the proof of payment.
 */
#include "profile/SocialReward.h"

#include "config/OroConfig.h"
#include "framework/SocialAndSharing.h"
#include "profile/OroProfile.h"

namespace Oro {

bool SocialReward::Claimed() {
  return Profile::DidCheckInstagram();
}

int SocialReward::Claim() {
  Brevon::SocialAndSharing::OpenURL(Config::Socials().socialPageUrl);
  if (Claimed()) return 0;
  // Set before the save, so the flag and the gems are stored together.
  Profile::SetDidCheckInstagram(true);
  Profile::EarnGems(kGems, "Instagram", "Social");
  Profile::Save();
  return kGems;
}

}  // namespace Oro
