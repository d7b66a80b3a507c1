#include "engine/platform/Platform.h"

#include "engine/platform/DesktopVibrator.h"

namespace engine {

std::shared_ptr<IVibrator> Platform::vibrator() {
  if (!vibrator_) vibrator_ = std::make_shared<DesktopVibrator>();
  return vibrator_;
}

}  // namespace engine
