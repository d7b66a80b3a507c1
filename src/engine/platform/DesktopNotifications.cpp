/*
 * Holds the registered channel and the pending notifications as JSON values in memory and rewrites
 * the whole file from them after each change. Nothing here reads the file back, so a new object
 * starts with an empty schedule and its first change replaces what an earlier run left.
 */
#include "engine/platform/DesktopNotifications.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SaveWriter.h"

namespace engine {

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  // A second registration replaces the first, as the file has room for one channel.
  channel_ = {{"id", channel.id},
              {"name", channel.name},
              {"description", channel.description},
              {"importance", static_cast<int>(channel.importance)}};
  Write();
}

void DesktopNotifications::SendNotification(const LocalNotification& notification,
                                            const std::string& channelId) {
  pending_.push_back({{"channel", channelId},
                      {"fireTime", notification.fireTime},
                      {"title", notification.title},
                      {"text", notification.text},
                      {"largeIcon", notification.largeIcon}});
  Write();
}

void DesktopNotifications::CancelAllNotifications() {
  // The channel is kept and written out again with an empty pending list.
  pending_.clear();
  Write();
}

void DesktopNotifications::Write() const {
  const nlohmann::ordered_json file = {{"channel", channel_}, {"pending", pending_}};
  // The callback below captures the path by value, because it may run after this function has
  // returned.
  const auto path = Application::persistentDataPath() / kFileName;
  // On the App's writer thread (the service is an App module): pause and quit wait for it.
  SaveWriter::Write(path, file.dump(2) + "\n", [path](std::error_code error) {
    if (error) Log::Error("Could not write the notification schedule " + path.string());
  });
}

}  // namespace engine
