#pragma once

#include <optional>

#include "app/DesktopServices.h"

// `oro --headless --autoplay N`: boots the game headless on the virtual clock with the desktop
// services stand-in (adverts answer on their own, rewarded unless `--sdk adAnswer=...` says
// otherwise) and the device clock following the game's (from `clock`, or the real time at
// start), lets the Autoplay bot play N levels and prints its lines on standard output, the log
// on standard error; the profile is saved as in play.
class AutoplaySession {
 public:
  struct Options {
    int levels = 1;
    bool fit = true;
    bool revive = true;
    bool claim = true;
  };

  // Exit code: 0 when every level was played.
  static int Run(const Options& options, std::optional<double> clock,
                 const DesktopServicesOptions& services);

 private:
  // The closing log line and quit event; the exit code.
  static int Finish(const Options& options, bool finished);
};
