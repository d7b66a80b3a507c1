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

  // The parts of a run, for a loop of frames of its own (the page's): the bot added after the
  // boot, the frames it may take, and the last log line with the quit events once the frames
  // are over (the exit code).
  static void AddBot(const Options& options);
  static long FrameBudget(const Options& options);
  static int End(const Options& options, bool finished);
};
