#pragma once

#include <memory>

#include "engine/core/AppModule.h"
#include "engine/platform/INotifications.h"

namespace engine {

// The App's local notification service: the desktop stand-in unless another is installed.
class Notifications {
 public:
  static INotifications& Get();
  static void Install(std::shared_ptr<INotifications> notifications);

 private:
  struct State : AppModule {
    std::shared_ptr<INotifications> notifications;
  };
  static State& state();
};

}  // namespace engine
