#pragma once

#include <optional>
#include <string>

#include "app/DesktopServices.h"

// `oro --headless --console "space.name args"`: boots the game, runs the start-up frames,
// runs one console command and prints the lines it logged on standard output (the rest of the
// log goes to standard error). Exits 0 when the command ran, 1 when it did not, 2 for a
// malformed line.
class ConsoleRun {
 public:
  static constexpr int kDefaultFrames = 120;

  // "space.name args" as the console's "space name args"; none without a dot in its first word.
  static std::optional<std::string> ToConsoleLine(const std::string& command);
  static int Run(const std::string& command, int frames, const DesktopServicesOptions& services);
};
