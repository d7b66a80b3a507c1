/*
 * Registers the profile's console commands and implements the ones that set the level and grant
 * gems or keys. Each handler checks its argument first and leaves with a warning, so a refused
 * command neither changes nor saves the record. An accepted one changes the live record, saves it,
 * then logs the result.
 */
#include "profile/ProfileCommands.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/ConsoleAttribute.h"
#include "profile/OroProfile.h"

CONSOLE_COMMAND(Infrastructure::Profile::Display, "Profile", "Display",
                " : Display all profile data");
CONSOLE_COMMAND(Oro::ProfileCommands::SetLevel, "Set", "Level", "", "level");
CONSOLE_COMMAND(Oro::ProfileCommands::AddGems, "Add", "Gems", "", "count");
CONSOLE_COMMAND(Oro::ProfileCommands::AddKeys, "Add", "Keys", "", "count");

namespace Oro {

namespace {

constexpr const char* kLogName = "[Profile] ";

}  // namespace

void ProfileCommands::SetLevel(int level) {
  // Both ends are allowed: 1 and kMaxLevel pass, while 0 and kMaxLevel + 1 are refused.
  if (level < 1 || level > Profile::kMaxLevel) {
    engine::Log::Warning(std::string(kLogName) + "level must be from 1 to " +
                         std::to_string(Profile::kMaxLevel) + ", not " + std::to_string(level));
    return;
  }
  Profile::SetLevel(level);
  Infrastructure::Profile::Save();
  engine::Log::Info(std::string(kLogName) + "level set to " + std::to_string(level));
}

void ProfileCommands::AddGems(int count) {
  // Earning ignores 0 or less silently, so the check here tells the tester why nothing happened
  // and skips a needless save.
  if (count <= 0) {
    engine::Log::Warning(std::string(kLogName) + "gems to add must be more than 0");
    return;
  }
  // Takes the normal earning path, so the grant is reported as "console_gems".
  Infrastructure::Profile::EarnGems(count, "console", "gems");
  Infrastructure::Profile::Save();
  engine::Log::Info(std::string(kLogName) + "gems now " +
                    std::to_string(Infrastructure::Profile::Gems()));
}

void ProfileCommands::AddKeys(int count) {
  if (count <= 0) {
    engine::Log::Warning(std::string(kLogName) + "keys to add must be more than 0");
    return;
  }
  Infrastructure::Profile::EarnKeys(count, "console", "keys");
  Infrastructure::Profile::Save();
  engine::Log::Info(std::string(kLogName) + "keys now " +
                    std::to_string(Infrastructure::Profile::Keys()));
}

}  // namespace Oro
