#pragma once

#include "services/Ad.h"

namespace Oro {

// The game's advert shortcuts: the places of the current level's mode.
class Ad {
 public:
  struct Places {
    // The win-claim rewarded place of the mode.
    static Infrastructure::Ad::Place& LevelWinClaim();
  };

  // The level-end interstitial, without a callback.
  static void ShowLevelEnd();
  // The revive offer's rewarded advert.
  static void ShowLevelLosing(Infrastructure::Ad::Callback callback);
  // The win state's multiplied claim.
  static void ShowWinClaim(Infrastructure::Ad::Callback callback);
};

}  // namespace Oro
