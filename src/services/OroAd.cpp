/*
 * Chooses an advert place by the mode of the level being played and passes it to the advert
 * service. ForMode is given one member pointer per mode and reads the configuration and the level
 * on each call, so a change of either shows at the next advert.
 */
#include "services/OroAd.h"

#include "config/InfrastructureConfig.h"
#include "flow/PlayInfo.h"

namespace Oro {

namespace {

using Mode = Info::Level::Mode;
using Infrastructure::Model::AdPlaces;

// The place of the current level's mode; Campaign for any other mode value.
Infrastructure::Ad::Place& ForMode(Infrastructure::Ad::Place AdPlaces::*campaign,
                                   Infrastructure::Ad::Place AdPlaces::*bonus,
                                   Infrastructure::Ad::Place AdPlaces::*challenge) {
  auto& places = Infrastructure::Config::AdPlaces();
  // Without a default label, the compiler can warn when a new mode is not handled here.
  switch (PlayInfo::level().mode) {
    case Mode::Bonus:
      return places.*bonus;
    case Mode::Challenging:
      return places.*challenge;
    case Mode::Campaign:
      break;
  }
  return places.*campaign;
}

}  // namespace

Infrastructure::Ad::Place& Ad::Places::LevelWinClaim() {
  return ForMode(&AdPlaces::campaignWinClaim, &AdPlaces::bonusWinClaim,
                 &AdPlaces::challengeWinClaim);
}

void Ad::ShowLevelEnd() {
  Infrastructure::Ad::ShowInterstitial(
      ForMode(&AdPlaces::campaignEnd, &AdPlaces::bonusEnd, &AdPlaces::challengeEnd), nullptr);
}

void Ad::ShowLevelLosing(Infrastructure::Ad::Callback callback) {
  Infrastructure::Ad::ShowRewarded(
      ForMode(&AdPlaces::campaignLosing, &AdPlaces::bonusLosing, &AdPlaces::challengeLosing),
      std::move(callback));
}

void Ad::ShowWinClaim(Infrastructure::Ad::Callback callback) {
  // Goes through LevelWinClaim so that the advert shown and the place other code asks about cannot
  // differ.
  Infrastructure::Ad::ShowRewarded(Places::LevelWinClaim(), std::move(callback));
}

}  // namespace Oro
