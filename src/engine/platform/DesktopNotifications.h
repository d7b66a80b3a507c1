#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/INotifications.h"

namespace engine {

// A desktop has no notification tray: the schedule is kept in "notifications.json" in the
// data folder (rewritten on every change), one entry per pending notification with its fire
// time and texts, so that a run shows what a phone would remind the player of.
class DesktopNotifications : public INotifications {
 public:
  static constexpr const char* kFileName = "notifications.json";

  void RegisterChannel(const NotificationChannel& channel) override;
  void SendNotification(const LocalNotification& notification,
                        const std::string& channelId) override;
  void CancelAllNotifications() override;

 private:
  void Write() const;

  nlohmann::ordered_json channel_ = nlohmann::ordered_json::object();
  std::vector<nlohmann::ordered_json> pending_;
};

}  // namespace engine
