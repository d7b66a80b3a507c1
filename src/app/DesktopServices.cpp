#include "app/DesktopServices.h"

#include <cstdio>

#include <memory>

#include "engine/platform/DesktopIntents.h"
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
  OrvelNimbra::Desktop::DesktopSdk::Install(std::move(settings));
  // Nobody is at the screen to see a page opened: addresses are only logged.
  if (!player) engine::Platform::SetIntents(std::make_shared<engine::DesktopIntents>(false));
  return true;
}
