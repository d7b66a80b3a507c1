#pragma once

#include <memory>

#include "engine/platform/IIntents.h"
#include "engine/platform/IVibrator.h"

namespace engine {

// The Android-only services behind their interfaces; the desktop build installs stand-ins and
// tests install recording doubles.
class Platform {
 public:
  static std::shared_ptr<IVibrator> vibrator();
  static void SetVibrator(std::shared_ptr<IVibrator> vibrator) { vibrator_ = std::move(vibrator); }
  static std::shared_ptr<IIntents> intents();
  static void SetIntents(std::shared_ptr<IIntents> intents) { intents_ = std::move(intents); }

 private:
  // process-wide: the device's services, installed at start-up or, by tests, before the App
  // whose first use takes them.
  static inline std::shared_ptr<IVibrator> vibrator_;
  // process-wide: installed with the vibrator.
  static inline std::shared_ptr<IIntents> intents_;
};

}  // namespace engine
