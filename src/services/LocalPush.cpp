/*
 * Turns a configured list of reminders into scheduled notifications. The completion of loading
 * triggers the set-up, which subscribes the scheduler and then lets a remote payload replace the
 * plan. The scheduler reads the plan anew at each event, so a replacement takes effect without
 * subscribing again. Each item's place in its rotation is kept in the player preferences.
 */
#include "services/LocalPush.h"

#include <algorithm>
#include <string>

#include "config/DynamicModelText.h"
#include "config/InfrastructureConfig.h"
#include "engine/core/App.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Startup.h"
#include "engine/platform/PlayerPrefs.h"
#include "flow/Loader.h"
#include "framework/MobileNotification.h"
#include "services/Ad.h"
#include "services/Analytics.h"

STARTUP_HOOK(AfterSceneLoad, Infrastructure::LocalPush::Initialize);

namespace Infrastructure {

namespace {

// Keyed by position in the list, not by content: a replaced plan continues the counts of the items
// that stood at the same positions.
std::string CounterKey(size_t index) {
  return "LocalPush.Notif." + std::to_string(index) + ".Index";
}

}  // namespace

LocalPush::State& LocalPush::state() {
  return engine::App::Get().Module<State>();
}

void LocalPush::Initialize() {
  state().loadCompleted = Loader::OnLoadCompleted().Subscribe(&LocalPush::SetUp);
}

void LocalPush::SetUp() {
  state().schedule =
      Brevon::MobileNotification::OnScheduleNotification().Subscribe(&ScheduleNotifications);
  engine::Log::Info(std::string(kLogName) + "Initialized Notifications.");
  ApplyRemotePlan();
}

void LocalPush::ApplyRemotePlan() {
  const std::string text = Analytics::RemoteConfig::Get("notifications", "");
  if (text.size() < Ad::kMinPayloadLength) return;
  engine::Log::Info(std::string(kLogName) + "Remote config -> notifications received! " + text);
  try {
    auto received = Brevon::ReadKeepingMisfits(text, Config::Notifications(),
                                               "[LocalPush] Remote notifications");
    // Assigned only after decoding has succeeded with a positive count, so a payload that throws
    // leaves the current plan in place.
    if (received.notifications > 0) Config::Notifications() = std::move(received);
  } catch (const engine::JsonError& error) {
    engine::Log::Error(std::string(kLogName) +
                       "Remote notifications do not decode: " + error.what());
  }
}

void LocalPush::ScheduleNotifications() {
  const auto& items = Config::Notifications().items;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    // Also keeps the modulo below from dividing by zero.
    if (item.texts.empty()) continue;
    const int count = std::max(engine::PlayerPrefs::GetInt(CounterKey(i), 0), 0);
    engine::PlayerPrefs::SetInt(CounterKey(i), count + 1);
    // With three texts and a stored count of 4, 4 % 3 = 1 picks the second text; the next event,
    // with count 5, picks the third.
    const std::string& text = item.texts[static_cast<size_t>(count) % item.texts.size()];
    Brevon::MobileNotification::SendNotification(item.delaySeconds, text, kIconName);
    engine::Log::Info(std::string(kLogName) + "Scheduled notification delay " +
                      std::to_string(item.delaySeconds) + " > " + text);
  }
}

}  // namespace Infrastructure
