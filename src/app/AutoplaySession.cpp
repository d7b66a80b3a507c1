#include "app/AutoplaySession.h"

#include <fmt/format.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "app/DesktopServices.h"
#include "app/DriverLog.h"
#include "app/FailSafe.h"
#include "app/FrameStepper.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Launcher.h"

namespace {

// Frames one level may take at most: its longest run, the menus and the adverts.
constexpr int kFramesPerLevel = static_cast<int>((Autoplay::kMaxRunSeconds + 120) * 60);

}  // namespace

int AutoplaySession::Run(const Options& options, std::optional<double> clock,
                         const DesktopServicesOptions& services) {
  // Standard output carries only the bot's lines.
  DriverLog log(std::cerr);
  engine::AudioDevice::UseSilentMixer();
  engine::App app;
  // The device clock runs with the game's, so the daily reward is due at the same moment of
  // every run.
  engine::DeviceClock::StartVirtual(clock);
  // Adverts answer on their own, rewarded unless a setting says otherwise.
  if (!InstallDesktopServices(services, false) || !engine::Launcher::Boot()) return 1;
  AddBot(options);
  FrameStepper frames(app, nullptr);
  const long budget = FrameBudget(options);
  return FailSafe::Run([&] {
    for (long frame = 0; frame < budget && !app.quitRequested(); ++frame) frames.Step();
    return End(options, app.quitRequested());
  });
}

void AutoplaySession::AddBot(const Options& options) {
  auto* bot = engine::GameObject::Create("Autoplay")->AddComponent<Autoplay>();
  bot->levels = options.levels;
  bot->fit = options.fit;
  bot->revive = options.revive;
  bot->claim = options.claim;
  bot->onReport = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
}

long AutoplaySession::FrameBudget(const Options& options) {
  return static_cast<long>(kFramesPerLevel) * (options.levels + 1);
}

int AutoplaySession::End(const Options& options, bool finished) {
  if (finished) {
    engine::Log::Info(fmt::format("[Autoplay] {} levels in {:.1f} s of game time", options.levels,
                                  engine::Time::unscaledTime()));
  } else {
    engine::Log::Error("[Autoplay] The levels did not end within their frames");
  }
  engine::Application::SendQuit();
  return finished ? 0 : 1;
}
