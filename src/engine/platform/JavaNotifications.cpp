/*
 * Registers notification channels and schedules or cancels local notifications by calling Java
 * through the bridge. Each public method passes a lambda to one helper, which supplies the current
 * activity, logs what fails and releases the local references collected on the way. No state is
 * kept between calls, so every call looks up the bridge and the activity again.
 */
#include "engine/platform/JavaNotifications.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/JavaActivity.h"
#include "engine/platform/JavaBridge.h"

namespace engine {

namespace {

constexpr std::int64_t kNotificationMillisecondsPerSecond = 1000;

// Runs calls with the current activity; what they make goes into `made`, let go of afterwards.
template <class Calls>
void WithNotificationActivity(const char* what, Calls calls) {
  IJavaBridge& java = JavaBridge::Get();
  std::vector<JavaObject> made;
  try {
    // The activity goes in first, so it is released with the rest. If fetching it throws, the list
    // stays empty and the calls are skipped.
    made.push_back(JavaActivity::Current(java));
    // The lambdas take the activity by value: their own push_back calls may reallocate the list,
    // which would leave a reference to its front dangling.
    calls(java, made.front(), made);
  } catch (const std::exception& error) {
    Log::Warning(std::string("[Notifications] Could not ") + what + ": " + error.what());
  }
  // Runs after success, an early return from the lambda and a caught exception alike.
  for (const JavaObject object : made) {
    if (object) java.DeleteLocalRef(object);
  }
}

}  // namespace

void JavaNotifications::RegisterChannel(const NotificationChannel& channel) {
  WithNotificationActivity("register the channel", [&](IJavaBridge& java, JavaObject activity,
                                                       std::vector<JavaObject>& made) {
    if (java.GetStaticIntField(java.FindClass("android.os.Build$VERSION"), "SDK_INT") <
        kChannelsSdkLevel) {
      return;
    }
    const JavaObject created =
        java.NewObject("android.app.NotificationChannel",
                       {channel.id, channel.name, static_cast<std::int32_t>(channel.importance)});
    // Listed before the setters run, so the channel object is released even if one of them throws.
    made.push_back(created);
    java.CallVoid(created, "setDescription", {channel.description});
    java.CallVoid(created, "setBypassDnd", {channel.canBypassDnd});
    java.CallVoid(created, "setShowBadge", {channel.canShowBadge});
    java.CallVoid(created, "enableLights", {channel.enableLights});
    java.CallVoid(created, "enableVibration", {channel.enableVibration});
    const JavaObject manager =
        java.CallObject(activity, "getSystemService", {std::string("notification")});
    made.push_back(manager);
    // Comes last because Android takes the channel's settings at creation and ignores most later
    // changes to them from the app.
    java.CallVoid(manager, "createNotificationChannel", {created});
  });
}

void JavaNotifications::SendNotification(const LocalNotification& notification,
                                         const std::string& channelId) {
  WithNotificationActivity("schedule a notification", [&](IJavaBridge& java, JavaObject activity,
                                                          std::vector<JavaObject>&) {
    // The argument order is that of the Java method. Seconds are widened to 64 bits before the
    // multiplication: 1700000000 becomes 1700000000000, far beyond a 32-bit integer.
    java.CallStaticVoid(
        java.FindClass(kScheduleClass), "schedule",
        {activity, channelId, notification.title, notification.text, notification.smallIcon,
         notification.largeIcon,
         static_cast<std::int64_t>(notification.fireTime) * kNotificationMillisecondsPerSecond});
  });
}

void JavaNotifications::CancelAllNotifications() {
  WithNotificationActivity("cancel the notifications", [&](IJavaBridge& java, JavaObject activity,
                                                           std::vector<JavaObject>&) {
    java.CallStaticVoid(java.FindClass(kScheduleClass), "cancelAll", {activity});
  });
}

}  // namespace engine
