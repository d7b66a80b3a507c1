#include "app/DesktopServices.h"

#include <cstdio>

#include "services/desktop/DesktopSdk.h"

bool InstallDesktopServices(const DesktopServicesOptions& options, bool player) {
  OrvelNimbra::Desktop::DesktopSdkSettings settings;
  // Set before the loop, so that an explicit adAnswer among the settings overrides it.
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
  return true;
}
