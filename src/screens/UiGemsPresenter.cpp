/*
 * Reads the gem total from the profile or from the running level's stats, as source says, and
 * gives 0 for other values.
 */
#include "screens/UiGemsPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "flow/PlayInfo.h"
#include "profile/OroProfile.h"

REGISTER_COMPONENT(UiGemsPresenter);

int UiGemsPresenter::Value() const {
  switch (source) {
    case SourceType::Profile:
      return Oro::Profile::Gems();
    case SourceType::PlayInfo:
      return Oro::PlayInfo::stats().TotalGems();
  }
  return 0;
}
