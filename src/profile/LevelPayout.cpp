/*
 * Moves the results of a run from PlayInfo into the profile. PayWin pays the whole reward once,
 * and PayClaim later adds only the difference a multiplier makes, so it relies on the gems that
 * PayWin left in the result.
 */
#include "profile/LevelPayout.h"

#include <algorithm>

#include "config/OroConfig.h"
#include "flow/PlayInfo.h"
#include "profile/OroProfile.h"

namespace Oro {

void LevelPayout::StartRun() {
  if (Profile::IsFoodFull()) Profile::SetFoods(Profile::Foods() + 1);
}

void LevelPayout::PayWin() {
  PlayInfo::Finished();
  const auto& result = PlayInfo::result();
  const auto& gameplay = Config::Gameplay();
  Profile::SetKeys(std::clamp(result.reward.keys, 0, Profile::kMaxKeys) + Profile::Keys());
  // At kMaxLevel the sum is one too high, and SetLevel clamps it back.
  Profile::SetLevel(std::min(Profile::Level(), Profile::kMaxLevel) + 1);
  if (result.grabFoods > 0) {
    Profile::SetFoods(Profile::Foods() + result.grabFoods);
    const int gain =
        Profile::Skill() < 0 ? gameplay.loseFoodSkillFactor : gameplay.grabFoodSkillFactor;
    Profile::SetSkill(Profile::Skill() + gain);
  } else {
    Profile::SetSkill(Profile::Skill() - gameplay.loseFoodSkillFactor);
  }
  if (result.reward.gems > 0) Profile::EarnGems(result.reward.gems, kGemsPlace, kGemsItem);
  Profile::Save();
}

int LevelPayout::PayClaim(int multiplier) {
  int& gems = PlayInfo::result().reward.gems;
  // With 10 gems paid and a multiplier of 3, extra is 20 and the result shows 30; a multiplier of
  // 1 or less pays nothing more.
  const int extra = gems * (std::max(multiplier, 1) - 1);
  gems += extra;
  if (extra > 0) Profile::EarnGems(extra, kGemsPlace, kGemsItem);
  Profile::Save();
  return gems;
}

}  // namespace Oro
