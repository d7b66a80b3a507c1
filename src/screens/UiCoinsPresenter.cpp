/*
 * Reads the coin total from the profile or from the running level's stats, as source says, and
 * gives 0 for other values.
 */
#include "screens/UiCoinsPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "flow/PlayInfo.h"
#include "profile/OroProfile.h"

REGISTER_COMPONENT(UiCoinsPresenter);

int UiCoinsPresenter::Value() const {
  switch (source) {
    case SourceType::Profile:
      return Oro::Profile::Coins();
    case SourceType::PlayInfo:
      return Oro::PlayInfo::stats().TotalCoins();
  }
  return 0;
}
