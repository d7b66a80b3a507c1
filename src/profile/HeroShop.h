#pragma once

#include <string>
#include <vector>

namespace Oro {

// The heroes collection's rules: the shown set, its price, buying a random locked hero and
// choosing the hero to play with.
class HeroShop {
 public:
  static constexpr int kSlotsPerSet = 9;
  static constexpr const char* kSetIndexKey = "Popup_Heros.CurrentSetIndex";

  static int SetCount();
  // The stored set index clamped to the catalogue (and stored again).
  static int ShownSet();
  static void SetShownSet(int setIndex);
  // The set's price in gems; a set past the end of the price list costs the last price.
  static int Price(int setIndex);
  // The ids of the set's first nine heroes.
  static std::vector<int> Heroes(int setIndex);
  static std::vector<int> LockedHeroes(int setIndex);
  static bool CanBuy(int setIndex);
  // The first set sold for gems that the gems buy a hero of; -1 when none.
  static int FirstSetBuyableWithGems();
  // Spends the price once and gives a random locked hero of the set; 0 when the set is
  // complete or the gems do not suffice.
  static int BuyRandom(int setIndex);
  // Owns the hero and makes it the one played.
  static void Give(int heroId);
  // Plays an owned hero that is not already the played one; false otherwise.
  static bool Select(int heroId);
};

}  // namespace Oro
