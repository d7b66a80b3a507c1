#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "app/DesktopServices.h"
#include "engine/platform/Window.h"

// What the command line asks of this launch.
struct LaunchOptions {
  bool headless = false;
  int frames = 0;
  std::string dataDir;
  std::optional<unsigned> seed;
  std::string screenshot;
  glm::ivec2 size = engine::Window::kDefaultSize;
  // Given by --size; without it the player's window shrinks to fit a smaller display.
  bool sizeGiven = false;
  // Level to play straight away, 0 for the normal start.
  int runLevel = 0;
  std::string policy;
  bool driver = false;
  bool window = false;
  DesktopServicesOptions services;
  // A console command to run headless, "space.name args".
  std::string console;
  // Levels the bot plays, 0 for none.
  int autoplay = 0;
  std::string revive = "yes";
  std::string claim = "yes";
  // The device clock's start, seconds since the Unix epoch; none for the real time at start.
  std::optional<double> clock;
  // Where a headless run writes its silent mix as WAV; empty for nowhere.
  std::string recordAudio;
  // Levels the balancing run plays, "N-M"; empty for none.
  std::string balance;
  int runs = 20;
  std::string out;
  int jobs = 0;
  // The file to record the run into; empty for none.
  std::string record;
  // The recording to play back; empty for none.
  std::string replay;
  // Play a recording of another build or other assets.
  bool force = false;
  // The run is a recorded window launch played back (in the window with `window`).
  bool replayedLaunch = false;
};

// One line on standard error ("oro: <reason>") and the exit code of a refused start, 2.
int Refuse(const std::string& reason);

// The command line's options into `options`; the exit code of a refused or answered one (help).
std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options);

// Why this run is not recorded; nullopt when it may be.
std::optional<std::string> UnrecordedInput(const LaunchOptions& options);
