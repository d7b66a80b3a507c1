/*
 * Runs two start-up phases, loads the first scene and then runs the last phase, which a failed
 * load skips.
 */
#include "engine/platform/Launcher.h"

#include "engine/assets/SceneLoader.h"
#include "engine/core/Startup.h"

namespace engine {

bool Launcher::Boot(std::string_view firstScene) {
  Startup::Run(StartupPhase::BeforeSplashScreen);
  Startup::Run(StartupPhase::BeforeSceneLoad);
  if (!SceneLoader::Load(firstScene)) return false;
  Startup::Run(StartupPhase::AfterSceneLoad);
  return true;
}

}  // namespace engine
