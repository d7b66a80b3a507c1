#pragma once

#include "app/DesktopServices.h"

// `oro --headless --autoplay N`: boots the game headless on the virtual clock with the desktop
// services stand-in (adverts answer on their own, rewarded unless `--sdk adAnswer=...` says
// otherwise) and the countdowns' device clock following the game's, lets the Autoplay bot play
// N levels and prints its lines; the profile is saved as in play.
class AutoplaySession {
 public:
  struct Options {
    int levels = 1;
    bool fit = true;
    bool revive = true;
    bool claim = true;
  };

  // Exit code: 0 when every level was played.
  static int Run(const Options& options, const DesktopServicesOptions& services);
};
