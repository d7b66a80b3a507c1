#pragma once

#include <string>
#include <vector>

namespace Infrastructure {

enum class AdType { Interstitial = 0, Rewarded = 1, Banner = 2 };

// A named place where the game may show an advert, with its on/off pattern of uses.
struct AdPlace {
  AdType type = AdType::Interstitial;
  // The placement name reported to analytics and in reward reports.
  std::string name;
  // Gems, coins or keys the place pays.
  int reward = 0;
  // Entry i greater than 0: active on the i-th use, counting modulo the length.
  std::vector<int> active;
  // Use counter; in memory only.
  int Index = 0;

  // Passes the ad facade's level gate and the pattern is on at this use (defined by the facade).
  bool IsActive() const;

  AdPlace() = default;
  AdPlace(AdType placeType, std::string placeName, size_t uses)
      : type(placeType), name(std::move(placeName)), active(uses, 1) {}

  template <class F>
  void Fields(F& f) {
    f("type", type);
    f("name", name);
    f("reward", reward);
    f("active", active);
  }
};

}  // namespace Infrastructure
