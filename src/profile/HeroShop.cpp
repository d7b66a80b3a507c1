/*
 * Keeps the rules for showing, pricing and buying heroes by set. The catalogue gives the sets, the
 * configuration the prices, and the profile the owned heroes and gems. A purchase runs from
 * LockedHeroes through the gem payment to Give, which adds the hero and hands over to Select.
 * Select updates the run record and the profile, saves, and then resets the hero on the
 * playground.
 */
#include "profile/HeroShop.h"

#include <algorithm>

#include "config/OroConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "flow/PlayInfo.h"
#include "profile/OroProfile.h"
#include "world/Factory.h"
#include "world/PlayGround.h"

namespace Oro {

int HeroShop::SetCount() {
  return static_cast<int>(Factory::Heros::All().size());
}

int HeroShop::ShownSet() {
  const int stored = engine::PlayerPrefs::GetInt(kSetIndexKey, 0);
  // The inner max keeps the upper bound at 0 for an empty catalogue, as std::clamp needs bounds in
  // order.
  const int clamped = std::clamp(stored, 0, std::max(SetCount() - 1, 0));
  if (clamped != stored) engine::PlayerPrefs::SetInt(kSetIndexKey, clamped);
  return clamped;
}

void HeroShop::SetShownSet(int setIndex) {
  engine::PlayerPrefs::SetInt(kSetIndexKey, setIndex);
}

int HeroShop::Price(int setIndex) {
  const auto& prices = Config::Shop().herosPrices;
  if (prices.empty()) {
    engine::Log::Error("[HeroShop] The shop has no hero prices; heroes cost nothing");
    return 0;
  }
  // With prices {100, 200}, set 5 costs 200 and a negative index costs 100.
  return prices[std::clamp(setIndex, 0, static_cast<int>(prices.size()) - 1)];
}

std::vector<int> HeroShop::Heroes(int setIndex) {
  const auto& sets = Factory::Heros::All();
  if (setIndex < 0 || setIndex >= SetCount()) return {};
  const int count = std::min(static_cast<int>(sets[setIndex]->heros.size()), kSlotsPerSet);
  std::vector<int> ids;
  // An id encodes set and slot: slot 3 of set 2 is 2 * 9 + 3 = 21. Changing kSlotsPerSet would
  // change the meaning of the ids that profiles store.
  for (int i = 0; i < count; ++i) ids.push_back(setIndex * kSlotsPerSet + i);
  return ids;
}

std::vector<int> HeroShop::LockedHeroes(int setIndex) {
  std::vector<int> locked = Heroes(setIndex);
  std::erase_if(locked, [](int id) { return Profile::HasHero(id); });
  return locked;
}

bool HeroShop::CanBuy(int setIndex) {
  return !LockedHeroes(setIndex).empty() && Profile::Gems() >= Price(setIndex);
}

int HeroShop::FirstSetBuyableWithGems() {
  const auto& sets = Factory::Heros::All();
  for (int set = 0; set < SetCount(); ++set) {
    const bool soldForGems = sets[set]->unlockType == HerosConfig::UnlockType::ByGem;
    if (soldForGems && CanBuy(set)) return set;
  }
  return -1;
}

int HeroShop::BuyRandom(int setIndex) {
  const std::vector<int> locked = LockedHeroes(setIndex);
  if (locked.empty()) return 0;
  // Payment comes before the draw, so a refused payment changes nothing.
  if (!Profile::SpendGems(Price(setIndex), "heroPopUp", "hero")) return 0;
  const int heroId = locked[engine::Random::Range(0, static_cast<int>(locked.size()))];
  Give(heroId);
  return heroId;
}

void HeroShop::Give(int heroId) {
  // Ownership must come first, because Select refuses a hero the profile does not have.
  Profile::AddHero(heroId);
  Select(heroId);
}

bool HeroShop::Select(int heroId) {
  if (!Profile::HasHero(heroId) || Profile::Hero() == heroId) return false;
  PlayInfo::heroId() = heroId;
  Profile::SetHero(heroId);
  // Saved at once: the choice outlives a process ended without a pause.
  Profile::Save();
  PlayGround::Instance().ResetHero();
  return true;
}

}  // namespace Oro
