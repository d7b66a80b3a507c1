/*
 * Schedules local notifications and gives other code a moment to queue them as the app goes to the
 * background or quits. A startup hook creates one hidden, persistent object; its pause and quit
 * callbacks raise OnScheduleNotification, and a flag in the app module's state keeps that to once
 * per absence. Starting or resuming cancels what was scheduled and resuming rearms the flag.
 */
#include "framework/MobileNotification.h"

#include <fmt/format.h>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Startup.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Notifications.h"
#include "framework/ConsoleAttribute.h"

STARTUP_HOOK(AfterSceneLoad, Brevon::MobileNotification::Initialize);
CONSOLE_COMMAND(Brevon::MobileNotification::TestNotif, "Game", "Notif",
                "(delayInSeconds) : Test local notification system", "delayInSeconds");

namespace Brevon {

MobileNotification::State& MobileNotification::state() {
  return engine::App::Get().Module<State>();
}

void MobileNotification::Initialize() {
  // An existing component ends the call, so a repeated call adds no second one.
  if (engine::App::Get().FindObjectOfType<MobileNotification>(true)) return;
  auto* carrier = engine::GameObject::Create("MobileNotification");
  carrier->hideFlags = engine::HideFlags::HideInHierarchy;
  engine::App::Get().DontDestroyOnLoad(carrier);
  carrier->AddComponent<MobileNotification>();
}

// Splits the text at its bars and ignores anything from a second bar on: "Hi|Come back|x" gives
// the title "Hi" and the message "Come back". Text without a bar, or with either part empty as in
// "Hi|", is dropped.
void MobileNotification::SendNotification(int delaySeconds, const std::string& text,
                                          const std::string& largIcon) {
  const size_t bar = text.find('|');
  if (bar == std::string::npos) return DropText(text);
  const size_t end = text.find('|', bar + 1);
  const std::string title = text.substr(0, bar);
  const std::string message =
      text.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
  if (title.empty() || message.empty()) return DropText(text);
  SendNotification(delaySeconds, title, message, largIcon);
}

void MobileNotification::SendNotification(int delaySeconds, const std::string& title,
                                          const std::string& message, const std::string& largIcon) {
  // A delay below minDelay is skipped without a log entry.
  if (delaySeconds < minDelay) return;
  engine::LocalNotification notification;
  notification.title = title;
  notification.text = message;
  notification.largeIcon = largIcon;
  // The delay becomes an absolute time on the device clock, counted from this call.
  notification.fireTime = engine::DeviceClock::Now() + delaySeconds;
  // The identifier passed here is the channel id that Start registers, so the two must stay equal.
  engine::Notifications::Get().SendNotification(notification, engine::Application::identifier);
}

void MobileNotification::TestNotif(int delayInSeconds) {
  // Checked here as well, because SendNotification would return silently and the success line
  // below would still be logged.
  if (delayInSeconds < minDelay) {
    engine::Log::Info(fmt::format("Delay must be greater that {0} !", minDelay));
    return;
  }
  // The text alone has no title, which a notification needs: the product's name is the title.
  SendNotification(delayInSeconds, engine::Application::productName, kTestText, "app_icon");
  engine::Log::Info(
      fmt::format("{}Scheduled the test notification in {} s", kLogName, delayInSeconds));
}

void MobileNotification::DropText(const std::string& text) {
  // Empty text is passed over without a warning.
  if (text.empty()) return;
  engine::Log::Warning(std::string(kLogName) +
                       "Dropped a notification text that is not "
                       "\"title|message\": " +
                       text);
}

void MobileNotification::Start() {
  CancelAll();
  engine::NotificationChannel channel;
  channel.id = engine::Application::identifier;
  channel.name = engine::Application::productName;
  channel.description = "Generic notifications";
  channel.importance = engine::NotificationChannel::Importance::High;
  engine::Notifications::Get().RegisterChannel(channel);
}

void MobileNotification::OnApplicationPause(bool paused) {
  if (paused) return RaiseSchedule();
  CancelAll();
  // Without this reset the next pause would raise no schedule.
  state().localPushScheduled = false;
}

void MobileNotification::OnApplicationQuit() {
  // When a pause came before the quit, the flag is already set and nothing is raised twice.
  RaiseSchedule();
}

void MobileNotification::RaiseSchedule() {
  // The flag is set before the event is invoked, so a handler that leads back here returns at
  // once.
  if (std::exchange(state().localPushScheduled, true)) return;
  OnScheduleNotification().InvokeGuarded();
}

void MobileNotification::CancelAll() {
  engine::Notifications::Get().CancelAllNotifications();
}

}  // namespace Brevon
