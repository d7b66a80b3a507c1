#pragma once

#include "engine/platform/INotifications.h"

namespace engine {

// Local notifications through the App's Java bridge: the channel through Android's own
// NotificationChannel and the "notification" service (SDK level 26 on), the schedule through
// the game's Java side, com.brevon.oro.LocalNotifications, whose static schedule(context,
// channelId, title, text, smallIcon, largeIcon, fireTimeMillis) and cancelAll(context) set
// and clear the alarms that post them. Java exceptions are logged and the call dropped.
class JavaNotifications : public INotifications {
 public:
  static constexpr const char* kScheduleClass = "com.brevon.oro.LocalNotifications";
  static constexpr int kChannelsSdkLevel = 26;

  void RegisterChannel(const NotificationChannel& channel) override;
  void SendNotification(const LocalNotification& notification,
                        const std::string& channelId) override;
  void CancelAllNotifications() override;
};

}  // namespace engine
