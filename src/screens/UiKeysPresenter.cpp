/*
 * Reads the key total from the profile or from the running level's stats, as source says, and
 * gives 0 for other values.
 */
#include "screens/UiKeysPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "flow/PlayInfo.h"
#include "profile/OroProfile.h"

REGISTER_COMPONENT(UiKeysPresenter);

int UiKeysPresenter::Value() const {
  switch (source) {
    case SourceType::Profile:
      return Oro::Profile::Keys();
    case SourceType::PlayInfo:
      return Oro::PlayInfo::stats().TotalKeys();
  }
  return 0;
}
