#pragma once

#include <string>

namespace engine {

// A channel local notifications are posted on (Android's NotificationChannel).
struct NotificationChannel {
  // Android's scale: none 0, low 2, default 3, high 4.
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
};

// One scheduled notification.
struct LocalNotification {
  std::string title;
  std::string text;
  // A drawable's name; empty for the package default.
  std::string smallIcon;
  std::string largeIcon;
  // Seconds since the epoch, on the device's clock.
  long long fireTime = 0;
};

// The device's local notification service.
class INotifications {
 public:
  virtual ~INotifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void SendNotification(const LocalNotification& notification,
                                const std::string& channelId) = 0;
  virtual void CancelAllNotifications() = 0;
};

}  // namespace engine
