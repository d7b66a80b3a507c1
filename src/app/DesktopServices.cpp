#include "app/DesktopServices.h"

#include <cstdio>

#include <memory>

#include "engine/platform/JavaIntents.h"
#include "engine/platform/JavaNotifications.h"
#include "engine/platform/JavaVibrator.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"
#include "services/desktop/DesktopSdk.h"

bool InstallDesktopServices(const DesktopServicesOptions& options, bool player) {
  OrvelNimbra::Desktop::DesktopSdkSettings settings;
  if (player) settings.adAnswer = "player";
  settings.remoteConfig = options.remoteConfig;
  settings.cloudDir = options.cloudDir;
  for (const auto& assignment : options.settings) {
    if (const auto error = settings.Apply(assignment)) {
      std::fprintf(stderr, "--sdk: %s\n", error->c_str());
      return false;
    }
  }
  // Nobody is at the screen to see a page opened: addresses are only logged.
  OrvelNimbra::Desktop::DesktopSdk::Install(std::move(settings), player);
  // The intents, the notifications and, for a player, the vibrator go through the Java
  // bridge, as on a phone.
  engine::Platform::SetIntents(std::make_shared<engine::JavaIntents>());
  engine::Notifications::Install(std::make_shared<engine::JavaNotifications>());
  if (player) engine::Platform::SetVibrator(std::make_shared<engine::JavaVibrator>());
  return true;
}
