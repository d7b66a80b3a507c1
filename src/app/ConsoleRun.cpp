/*
 * Brings a command into the console's form, boots the game, lets it run its first frames and
 * captures the log only around the command, so that start-up lines stay out of the printed output.
 */
#include "app/ConsoleRun.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "app/DriverLog.h"
#include "app/FailSafe.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/App.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Launcher.h"
#include "framework/Console.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

std::optional<std::string> ConsoleRun::ToConsoleLine(const std::string& command) {
  const size_t wordEnd = std::min(command.find(' '), command.size());
  if (wordEnd == 0) return std::nullopt;
  std::string line = command;
  const size_t dot = command.find('.');
  // A missing dot (npos) and a dot among the arguments both lie at or past wordEnd and leave the
  // line alone: "a.b 1.5" becomes "a b 1.5".
  if (dot < wordEnd) {
    if (dot == 0 || dot + 1 == wordEnd) return std::nullopt;
    line[dot] = ' ';
  }
  return line;
}

int ConsoleRun::Run(const std::string& command, int frames, std::optional<double> clock,
                    const DesktopServicesOptions& services) {
  const auto line = ToConsoleLine(command);
  // A malformed line is refused before anything is booted.
  if (!line) return 2;
  DriverLog log(std::cerr);
  engine::AudioDevice::UseSilentMixer();
  engine::App app;
  engine::DeviceClock::StartVirtual(clock);
  if (!InstallDesktopServices(services, false) || !engine::Launcher::Boot()) return 1;
  return FailSafe::Run([&] {
    for (int frame = 0; frame < (frames > 0 ? frames : kDefaultFrames); ++frame) {
      app.Frame(kFrameSeconds);
    }
    log.StartCapture();
    const bool ran = Brevon::Console::RunCommand(*line);
    for (const std::string& said : log.StopCapture()) std::printf("%s\n", said.c_str());
    std::fflush(stdout);
    engine::Application::SendQuit();
    return ran ? 0 : 1;
  });
}
