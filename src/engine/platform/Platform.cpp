/*
 * Hands out the shared vibrator and intents services, creating a desktop one on the first request
 * if none is set.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/DesktopIntents.h"
#include "engine/platform/DesktopVibrator.h"

namespace engine {

std::shared_ptr<IVibrator> Platform::vibrator() {
  if (!vibrator_) vibrator_ = std::make_shared<DesktopVibrator>();
  return vibrator_;
}

std::shared_ptr<IIntents> Platform::intents() {
  if (!intents_) intents_ = std::make_shared<DesktopIntents>();
  return intents_;
}

}  // namespace engine
