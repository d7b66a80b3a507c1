/*
 * Asks for the infrastructure configuration once the first scene has loaded.
 */
#include "config/DebugModeStartup.h"

#include "config/InfrastructureConfig.h"
#include "engine/core/Startup.h"

STARTUP_HOOK(AfterSceneLoad, Infrastructure::DebugModeStartup::OnRuntimeInitialize);

namespace Infrastructure {

void DebugModeStartup::OnRuntimeInitialize() {
  // The result is dropped on purpose; the access itself brings the configuration up.
  Config::DynamicData();
}

}  // namespace Infrastructure
