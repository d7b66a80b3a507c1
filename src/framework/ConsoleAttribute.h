#pragma once

#include <string>

#include "framework/ConsoleCommands.h"

namespace Brevon {

// Marks a static function as a console command: typed as "space name arguments", both words
// in any letter case. An empty name is the function's own; an empty help lists the
// parameters as name:type.
struct ConsoleAttribute {
  ConsoleAttribute(const std::string& space, const std::string& altName = "",
                   const std::string& help = "")
      : cmdSpace(ConsoleCommands::Lower(space)),
        cmdName(ConsoleCommands::Lower(altName)),
        cmdhelp(help) {}

  std::string cmdSpace;
  std::string cmdName;
  std::string cmdhelp;
};

}  // namespace Brevon

#define ORO_CONSOLE_CONCAT2(a, b) a##b
#define ORO_CONSOLE_CONCAT(a, b) ORO_CONSOLE_CONCAT2(a, b)
// Registers `function` (static, parameters bool, int, float or std::string) at start-up:
// CONSOLE_COMMAND(Profile::Display, "Profile", "Display", " : Display all profile data");
// CONSOLE_COMMAND(Cheats::AddGems, "Add", "Gems", "", "count"); names the parameters for help.
#define CONSOLE_COMMAND(function, space, altName, help, ...)                                \
  static const bool ORO_CONSOLE_CONCAT(consoleCommand_, __COUNTER__) [[maybe_unused]] =     \
      ::Brevon::ConsoleCommands::Register(::Brevon::ConsoleAttribute(space, altName, help), \
                                          #function, &function, {__VA_ARGS__})
