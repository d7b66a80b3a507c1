/*
 * Holds the infrastructure settings that can be replaced at run time, as plain structs with
 * defaults. Each struct lists its members in a Fields template, and a visitor passed to it sees
 * every name with a reference to its value, so one list serves both reading and writing.
 * DynamicModel is the root, and its visitor reaches the other structs through their own Fields.
 * AdPlaces also uses its list to collect the places, which ties their order to the order of the
 * calls.
 */
#pragma once

#include <string>
#include <vector>

#include "config/AdPlace.h"

// The infrastructure's dynamic configuration: adverts, notifications, the update mode.
namespace Infrastructure::Model {

struct Update {
  enum class Mode { Null = 0, Soft = 1, Force = 2 };
  Mode mode = Mode::Null;

  // The strings are the keys of the data; renaming one disconnects values stored under the old
  // key.
  template <class F>
  void Fields(F& f) {
    f("mode", mode);
  }
};

// The advert plan: level gates and the places.
struct AdPlaces {
  // A remote payload replaces the model only when this is greater than 0.
  int adplaces = 0;
  // Each kind of advert shows only once the player's level is greater than its gate.
  int interstitialMinLevel = 0;
  // Strictly greater: a gate of 3 opens at level 4, and the default 0 opens at level 1.
  int rewardedMinLevel = 0;
  int bannerMinLevel = 0;

  // The last argument of each place is the length of its pattern, filled with ones: 4 gives {1, 1,
  // 1, 1}. Every place therefore starts with all uses on, until data supplies zeros in the
  // pattern.
  AdPlace banner{AdType::Banner, "banner", 1};
  AdPlace campaignStart{AdType::Interstitial, "campaign_start", 4};
  AdPlace campaignEnd{AdType::Interstitial, "campaign_end", 4};
  AdPlace campaignSkip{AdType::Rewarded, "campaign_skip", 1};
  AdPlace campaignLosing{AdType::Rewarded, "campaign_losing", 1};
  AdPlace campaignWinClaim{AdType::Rewarded, "campaign_win_claim", 1};
  AdPlace campaignLoseClaim{AdType::Rewarded, "campaign_lose_claim", 1};
  AdPlace challengeStart{AdType::Rewarded, "challenge_start", 1};
  AdPlace challengeEnd{AdType::Interstitial, "challenge_end", 4};
  AdPlace challengeLosing{AdType::Rewarded, "challenge_losing", 1};
  AdPlace challengeSkip{AdType::Rewarded, "challenge_skip", 1};
  AdPlace challengeWinClaim{AdType::Rewarded, "challenge_win_claim", 1};
  AdPlace challengeLoseClaim{AdType::Rewarded, "challenge_lose_claim", 1};
  AdPlace bonusStart{AdType::Rewarded, "bonus_start", 1};
  AdPlace bonusEnd{AdType::Interstitial, "bonus_end", 4};
  AdPlace bonusLosing{AdType::Rewarded, "bonus_losing", 1};
  AdPlace bonusWinClaim{AdType::Rewarded, "bonus_win_claim", 1};
  AdPlace bonusLoseClaim{AdType::Rewarded, "bonus_lose_claim", 1};
  AdPlace rewardClaim{AdType::Rewarded, "reward_claim", 1};
  AdPlace rewardResource{AdType::Rewarded, "reward_resource", 1};
  AdPlace rewardLoseIt{AdType::Interstitial, "reward_loseit", 4};
  AdPlace chestResource{AdType::Rewarded, "chest_resource", 1};
  AdPlace chestLoseIt{AdType::Interstitial, "chest_loseit", 4};
  AdPlace luckyAgain{AdType::Rewarded, "lucky_again", 1};
  AdPlace luckyLoseIt{AdType::Interstitial, "lucky_LoseIt", 4};
  AdPlace shopItem{AdType::Rewarded, "shop_item", 1};
  AdPlace shopResource{AdType::Rewarded, "shop_resource", 1};

  // Every place, in field order.
  std::vector<AdPlace*> Places();

  // A new place has to be added here too, or it is neither read nor written and Places() leaves it
  // out. The calls follow the declarations above; keep them in step, since Places() returns this
  // order.
  template <class F>
  void Fields(F& f) {
    f("adplaces", adplaces);
    f("interstitialMinLevel", interstitialMinLevel);
    f("rewardedMinLevel", rewardedMinLevel);
    f("bannerMinLevel", bannerMinLevel);
    f("banner", banner);
    f("campaignStart", campaignStart);
    f("campaignEnd", campaignEnd);
    f("campaignSkip", campaignSkip);
    f("campaignLosing", campaignLosing);
    f("campaignWinClaim", campaignWinClaim);
    f("campaignLoseClaim", campaignLoseClaim);
    f("challengeStart", challengeStart);
    f("challengeEnd", challengeEnd);
    f("challengeLosing", challengeLosing);
    f("challengeSkip", challengeSkip);
    f("challengeWinClaim", challengeWinClaim);
    f("challengeLoseClaim", challengeLoseClaim);
    f("bonusStart", bonusStart);
    f("bonusEnd", bonusEnd);
    f("bonusLosing", bonusLosing);
    f("bonusWinClaim", bonusWinClaim);
    f("bonusLoseClaim", bonusLoseClaim);
    f("rewardClaim", rewardClaim);
    f("rewardResource", rewardResource);
    f("rewardLoseIt", rewardLoseIt);
    f("chestResource", chestResource);
    f("chestLoseIt", chestLoseIt);
    f("luckyAgain", luckyAgain);
    f("luckyLoseIt", luckyLoseIt);
    f("shopItem", shopItem);
    f("shopResource", shopResource);
  }
};

// The local-notification plan.
struct Notifications {
  // One planned notification: how its time is chosen, the delay, and the texts it may show.
  struct Item {
    enum class Mode { QuitDelay = 0, DailyDelay = 1 };
    Mode mode = Mode::QuitDelay;
    // The default is one day: 24 * 60 * 60 seconds.
    int delaySeconds = 86400;
    std::vector<std::string> texts;

    template <class F>
    void Fields(F& f) {
      f("mode", mode);
      f("delaySeconds", delaySeconds);
      f("texts", texts);
    }
  };

  // A remote payload replaces the model only when this is greater than 0.
  int notifications = 0;
  // Empty by default, so nothing is planned until the asset or a payload brings items.
  std::vector<Item> items;

  template <class F>
  void Fields(F& f) {
    f("notifications", notifications);
    f("items", items);
  }
};

// Has no KeepInRange, so ReadKeepingMisfits puts back members of the wrong type here but applies
// no range limits.
struct DynamicModel {
  Update update;
  AdPlaces adPlaces;
  Notifications notifications;

  // These keys are the top level of the JSON text that Config::Save accepts.
  template <class F>
  void Fields(F& f) {
    f("update", update);
    f("adPlaces", adPlaces);
    f("notifications", notifications);
  }
};

}  // namespace Infrastructure::Model
