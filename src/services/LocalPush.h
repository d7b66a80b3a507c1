#pragma once

#include "engine/core/AppModule.h"
#include "engine/core/Subscription.h"

namespace Infrastructure {

// The game's reminder plan: at each absence it schedules every item of the dynamic
// configuration's notification plan (which a remote payload may replace), rotating through
// each item's texts from one absence to the next.
class LocalPush {
 public:
  static constexpr const char* kLogName = "[LocalPush] ";
  static constexpr const char* kIconName = "app_icon";

  // Start-up hook: sets up when loading completes.
  static void Initialize();
  static void ScheduleNotifications();

 private:
  static void SetUp();
  static void ApplyRemotePlan();

  struct State : engine::AppModule {
    engine::Subscription loadCompleted;
    engine::Subscription schedule;
  };
  static State& state();
};

}  // namespace Infrastructure
