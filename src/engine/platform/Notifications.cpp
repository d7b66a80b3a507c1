/*
 * Hands out the App's notification service, making the desktop one on first use and keeping it
 * until another is installed; after installing null, the next Get makes a new desktop one.
 */
#include "engine/platform/Notifications.h"

#include "engine/core/App.h"
#include "engine/platform/DesktopNotifications.h"

namespace engine {

Notifications::State& Notifications::state() {
  return App::Get().Module<State>();
}

INotifications& Notifications::Get() {
  if (!state().notifications) state().notifications = std::make_shared<DesktopNotifications>();
  return *state().notifications;
}

void Notifications::Install(std::shared_ptr<INotifications> notifications) {
  state().notifications = std::move(notifications);
}

}  // namespace engine
