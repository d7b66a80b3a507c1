/*
 * Draws chest rewards and pays them into the profile. Both kinds of chest go through
 * Rewards::GetResult and then Pay, which saves; board chests also count up a stored total and
 * spend a key.
 */
#include "profile/Chests.h"

#include "config/OroConfig.h"
#include "engine/core/App.h"
#include "engine/platform/PlayerPrefs.h"
#include "profile/HeroShop.h"
#include "profile/OroProfile.h"

namespace Oro {

Chests::State& Chests::state() {
  return engine::App::Get().Module<State>();
}

int Chests::TotalOpened() {
  return engine::PlayerPrefs::GetInt(kTotalOpenedKey, 0);
}

Model::Reward& Chests::BoardModel() {
  auto& model = state().boardModel;
  if (!model) model = Config::Rewards().chests;
  return *model;
}

std::optional<Rewards::Result> Chests::OpenBoardChest() {
  if (Profile::Keys() <= 0) return std::nullopt;
  const int total = TotalOpened() + 1;
  engine::PlayerPrefs::SetInt(kTotalOpenedKey, total);
  Profile::SetKeys(Profile::Keys() - 1);
  Model::Reward& model = BoardModel();
  // On the second chest ever the whole triple is replaced before the draw. Afterwards only x drops
  // to 50, so y and z stay 9 and 18 for the rest of the run.
  if (total == kHeroChestNumber) model.chanceHero = kHeroChestChance;
  const Rewards::Result result = Rewards::GetResult(model, -1);
  model.chanceHero.x = kLaterHeroChance;
  Pay(result, "chest");
  return result;
}

void Chests::GrantAdvertKeys() {
  // SetKeys caps the balance at 3, so the advert fills it up rather than stacking.
  Profile::SetKeys(Profile::Keys() + kAdvertKeys);
}

Rewards::Result Chests::PayChest(const Model::Reward& model, const char* place) {
  const Rewards::Result result = Rewards::GetResult(model, -1);
  Pay(result, place);
  return result;
}

void Chests::Pay(const Rewards::Result& result, const char* place) {
  if (result.gems > 0) Profile::EarnGems(result.gems, place, "chest");
  if (result.hero > 0) HeroShop::Give(result.hero);
  Profile::Save();
}

}  // namespace Oro
