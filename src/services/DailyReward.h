#pragma once

#include <string>

#include "engine/core/AppModule.h"
#include "engine/core/Subscription.h"

namespace Oro {

// The daily reward's rules: remote settings applied when loading completes, the first reward
// ready 5 seconds into the first session, the countdown restarted when a reward has paid, and
// a reminder for when it is ready, each time the app goes away.
class DailyReward {
 public:
  static constexpr const char* kLogName = "[Daily Reward] ";
  static constexpr int kFirstSessionDelay = 5;
  static constexpr size_t kMinPayloadLength = 5;
  // The reminder is subscribed for intervals above this; a reward due sooner than
  // kMinReminderDelay is reminded of after kLateReminderDelay.
  static constexpr int kMinReminderInterval = 10;
  static constexpr int kMinReminderDelay = 10;
  static constexpr int kLateReminderDelay = 300;

  // Start-up hook: applies the remote settings once loading has completed.
  static void Initialize();
  static void ApplyRemoteConfig();
  // Schedules the reminder for when the reward is ready; on the notification schedule event.
  static void ScheduleReminder();
  static int RemainSeconds();
  static bool Ready() { return RemainSeconds() <= 0; }
  // Starts the full interval from now; called once the reward has paid.
  static void Restart();
  // "00:59" below an hour, "01:02:05" from an hour on.
  static std::string FormatCountdown(int seconds);

 private:
  struct State : engine::AppModule {
    engine::Subscription loadCompleted;
    engine::Subscription reminder;
  };
  static State& state();
};

}  // namespace Oro
