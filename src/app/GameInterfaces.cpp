/*
 * Binds three interfaces to the game's implementations from a start-up hook, handing each over as
 * a shared pointer.
 */
#include "app/GameInterfaces.h"

#include <memory>

#include "config/ConsoleInfo.h"
#include "engine/core/Startup.h"
#include "profile/PlayerHeroes.h"
#include "screens/RateusPrompt.h"

STARTUP_HOOK(BeforeSplashScreen, Brevon::GameInterfaces::Install);

namespace Brevon {

void GameInterfaces::Install() {
  Oro::Rewards::Heroes::Install(std::make_shared<Oro::PlayerHeroes>());
  Rateus::Prompt::Install(std::make_shared<RateusPrompt>());
  Console::Info::Install(std::make_shared<Infrastructure::ConsoleInfo>());
}

}  // namespace Brevon
