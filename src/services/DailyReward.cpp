/*
 * The reward's state is a named timer plus a configured interval; the remaining time is read from
 * the timer on demand. At startup the service subscribes to the end of loading, and then takes
 * remote settings, sets the shorter first-session wait and arranges the reminder. The settings
 * come first because the timer id and interval used afterwards may have just been replaced.
 */
#include "services/DailyReward.h"

#include <fmt/format.h>

#include "config/OroConfig.h"
#include "engine/core/App.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Startup.h"
#include "flow/Loader.h"
#include "framework/MobileNotification.h"
#include "framework/Timer.h"
#include "profile/Profile.h"
#include "services/Analytics.h"

STARTUP_HOOK(AfterSceneLoad, Oro::DailyReward::Initialize);

namespace Oro {

namespace {

void Log(const std::string& text) {
  engine::Log::Info(DailyReward::kLogName + text);
}

// Takes the remote model when its dailyreward is above 0.
void TakePayload(const std::string& text) {
  Log("Remote config -> dailyreward received! " + text);
  // Decoding into a separate model keeps the live one intact when the text is malformed; fields
  // absent from the text take the model's defaults, not the current settings.
  Model::DailyReward received;
  try {
    engine::JsonUtility::FromJsonOverwrite(text, received);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string(DailyReward::kLogName) +
                       "Remote dailyreward is no model: " + error.what());
    return;
  }
  if (received.dailyreward > 0) Config::DailyReward() = received;
}

}  // namespace

DailyReward::State& DailyReward::state() {
  return engine::App::Get().Module<State>();
}

void DailyReward::Initialize() {
  state().loadCompleted =
      Infrastructure::Loader::OnLoadCompleted().Subscribe(&DailyReward::ApplyRemoteConfig);
}

void DailyReward::ApplyRemoteConfig() {
  Log("Initialized daily reward.");
  using Remote = Infrastructure::Analytics::RemoteConfig;
  const std::string payload = Remote::Get("dailyreward", std::string());
  // A reference to the live model, so the steps below see whatever TakePayload assigned.
  auto& model = Config::DailyReward();
  if (payload.size() >= kMinPayloadLength) {
    TakePayload(payload);
  } else {
    model.interval = Remote::Get("dailyreward_interval", model.interval);
    model.notificationText = Remote::Get("dailyreward_notif", model.notificationText);
  }
  if (Infrastructure::Profile::IsFirstSession()) {
    // Replaces the full interval with kFirstSessionDelay, for the first session only.
    Brevon::Online::Timer::Set(model.timerId, kFirstSessionDelay, 0);
  }
  // No reminder is subscribed when the interval is too short or the text shorter than
  // kMinPayloadLength.
  if (model.interval > kMinReminderInterval && model.notificationText.size() >= kMinPayloadLength) {
    state().reminder =
        Brevon::MobileNotification::OnScheduleNotification().Subscribe(&ScheduleReminder);
  }
}

void DailyReward::ScheduleReminder() {
  Log("Schedule daily reward notification.");
  const int remain = RemainSeconds();
  Brevon::MobileNotification::SendNotification(
      remain < kMinReminderDelay ? kLateReminderDelay : remain,
      Config::DailyReward().notificationText, "app_icon");
}

int DailyReward::RemainSeconds() {
  const auto& model = Config::DailyReward();
  return Brevon::Online::Timer::GetRemainSeconds(model.timerId, static_cast<float>(model.interval));
}

void DailyReward::Restart() {
  const auto& model = Config::DailyReward();
  Brevon::Online::Timer::Set(model.timerId, static_cast<float>(model.interval), 0);
}

std::string DailyReward::FormatCountdown(int seconds) {
  // For example, 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as 01:02:05,
  // while 125 seconds drop the hours and read 02:05. Hours do not wrap into days.
  const int hours = seconds / 3600;
  const int minutes = seconds / 60 % 60;
  if (hours == 0) return fmt::format("{:02}:{:02}", minutes, seconds % 60);
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
}

}  // namespace Oro
