/*
 * Turns a dotted command into a console line, boots a silent game, lets it run its first frames
 * and then runs that one command. Only what is logged during the command is captured for standard
 * output.
 */
#include "app/ConsoleRun.h"

#include <cstdio>
#include <iostream>

#include "app/DriverLog.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/App.h"
#include "engine/platform/Application.h"
#include "engine/platform/Launcher.h"
#include "framework/Console.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

std::optional<std::string> ConsoleRun::ToConsoleLine(const std::string& command) {
  const size_t dot = command.find('.');
  // "space.name 5" becomes "space name 5". Refused are ".name" (empty first part), "space." and
  // "space. 5" (empty second part), and "space a.b", whose dot comes after the first space.
  if (dot == 0 || dot == std::string::npos || dot > command.find(' ') ||
      dot + 1 == std::min(command.find(' '), command.size())) {
    return std::nullopt;
  }
  std::string line = command;
  line[dot] = ' ';
  return line;
}

int ConsoleRun::Run(const std::string& command, int frames,
                    const DesktopServicesOptions& services) {
  const auto line = ToConsoleLine(command);
  if (!line) {
    std::fprintf(stderr, "--console: expected \"space.name arguments\", not \"%s\"\n",
                 command.c_str());
    return 2;
  }
  // The log is set up before the App so that boot messages already go to standard error.
  DriverLog log(std::cerr);
  engine::AudioDevice::UseSilentMixer();
  engine::App app;
  if (!InstallDesktopServices(services, false) || !engine::Launcher::Boot()) return 1;
  // Zero or a negative count means the default of 120 frames.
  for (int frame = 0; frame < (frames > 0 ? frames : kDefaultFrames); ++frame) {
    app.Frame(kFrameSeconds);
  }
  log.StartCapture();
  const bool ran = Brevon::Console::RunCommand(*line);
  for (const std::string& said : log.StopCapture()) std::printf("%s\n", said.c_str());
  std::fflush(stdout);
  engine::Application::SendQuit();
  return ran ? 0 : 1;
}
