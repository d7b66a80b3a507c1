#pragma once

#include <optional>
#include <string>

#include "app/DesktopServices.h"

// `oro --headless --console "space name args"`: boots the game on the virtual device clock,
// runs the start-up frames, runs one console command and prints the lines it logged on standard
// output (the rest of the log goes to standard error). Exits 0 when the command ran, 1 when it
// did not, 2 for a malformed line.
class ConsoleRun {
 public:
  static constexpr int kDefaultFrames = 120;

  // The console's line for what the driver's console takes as well: "help", "space name args",
  // or "space.name args" (the first dot of the first word separating space and name); none for
  // an empty first word or an empty space or name around the dot.
  static std::optional<std::string> ToConsoleLine(const std::string& command);
  static int Run(const std::string& command, int frames, std::optional<double> clock,
                 const DesktopServicesOptions& services);
};
