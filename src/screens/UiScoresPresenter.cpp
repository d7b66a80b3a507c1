/*
 * Supplies the base presenter with the number for its chosen source, read afresh on each call and
 * 0 for an unknown source.
 */
#include "screens/UiScoresPresenter.h"

#include "engine/assets/ComponentRegistry.h"
#include "flow/PlayInfo.h"
#include "profile/OroProfile.h"

REGISTER_COMPONENT(UiScoresPresenter);

int UiScoresPresenter::Value() const {
  switch (source) {
    case SourceType::Profile:
      return Oro::Profile::Score();
    case SourceType::PlayInfo:
      return Oro::PlayInfo::stats().TotalScore();
  }
  return 0;
}
