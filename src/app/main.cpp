#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/AutoplaySession.h"
#include "app/BalanceRun.h"
#include "app/ConsoleRun.h"
#include "app/DesktopServices.h"
#include "app/Driver.h"
#include "app/DriverLog.h"
#include "app/FailSafe.h"
#include "app/FrameStepper.h"
#include "app/LaunchOptions.h"
#include "app/LaunchRecordings.h"
#include "app/LevelRun.h"
#include "app/RecordedBuild.h"
#include "app/RecordingError.h"
#include "app/ReplayFolder.h"
#include "app/ReplayPacer.h"
#include "app/RunRecorder.h"
#include "app/RunReplayer.h"
#include "app/RunSnapshot.h"
#include "app/StartChecks.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/InstalledAssets.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "flow/GameManager.h"
#include "framework/Core.h"
#include "profile/OroProfile.h"
#include "world/Factory.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// While minimised the loop idles at this rate.
constexpr int kPausedFramesPerSecond = 10;

// "screens: <state type> [<popup types, top first>]"
std::string DescribeScreens() {
  using Brevon::GameManager;
  std::string popups;
  for (Brevon::GameState* popup : GameManager::stateStack()) {
    if (!popups.empty()) popups += ", ";
    popups += engine::TypeNameOf(*popup);
  }
  // There may be no current state, for example when no screen was opened; with no popups either
  // the line reads "screens: none []".
  const auto* state = GameManager::CurrentState();
  return fmt::format("screens: {} [{}]", state ? engine::TypeNameOf(*state) : "none", popups);
}

// Shared end of the headless, screenshot and interactive runs. The quit is sent first, so the
// printed line describes the screens as they stand after it.
int Finish(int exitCode) {
  engine::Application::SendQuit();
  std::printf("%s\n", DescribeScreens().c_str());
  return exitCode;
}

// Frames a driven level may take: its longest run plus the start-up.
constexpr int kLevelRunFrames = static_cast<int>((LevelRun::kMaxRunSeconds + 60) / kFrameSeconds);

// A named policy wins in every mode. Without one a headless run gets the fitting bot, as nobody
// can drag there. Driver runs count as not headless, since the parser excludes that flag, so they
// default to the player's input.
LevelRun::Pilot PilotOf(const std::string& policy, bool headless) {
  if (policy == "fit") return LevelRun::Pilot::Fit;
  if (policy == "none") return LevelRun::Pilot::None;
  return headless ? LevelRun::Pilot::Fit : LevelRun::Pilot::Player;
}

// After the boot: plays the chosen level in place of the home screen. Under the driver,
// standard output carries only answers: the result line goes to the log, and a tap replays.
engine::Ref<LevelRun> StartLevelRun(const LaunchOptions& options) {
  auto* run = engine::GameObject::Create("LevelRun")->AddComponent<LevelRun>();
  run->levelNumber = options.runLevel;
  run->pilot = PilotOf(options.policy, options.headless);
  run->quitWhenOver = options.headless;
  run->onReport = [driver = options.driver](const std::string& line) {
    if (driver) return engine::Log::Info(line);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  return engine::Ref<LevelRun>(run);
}

// Levels past the last are refused once the level catalogue is known.
std::optional<std::string> LevelProblem(const LaunchOptions& options) {
  const int last = Oro::Factory::Levels::Count();
  if (options.runLevel <= last) return std::nullopt;
  return fmt::format("--run-level {}: there is no such level; the levels are 1 to {}",
                     options.runLevel, last);
}

// Refuses a level past the last, then boots the game on the virtual device clock with the
// driver's services or the player's; the exit code of a start that fails.
std::optional<int> BootOnVirtualClock(const LaunchOptions& options, bool playerServices) {
  if (options.runLevel > 0) {
    if (auto problem = LevelProblem(options)) return Refuse(*problem);
  }
  engine::DeviceClock::StartVirtual(options.clock);
  if (!InstallDesktopServices(options.services, playerServices) || !engine::Launcher::Boot()) {
    return 1;
  }
  return std::nullopt;
}

void UseSilentMixer(const LaunchOptions& options) {
  engine::AudioDevice::UseSilentMixer();
  if (!options.recordAudio.empty()) engine::AudioDevice::RecordSilentMix(options.recordAudio);
}

int RunHeadless(const LaunchOptions& options) {
  // A level run prints only its result line on standard output.
  std::optional<DriverLog> log;
  if (options.runLevel > 0) log.emplace(std::cerr);
  UseSilentMixer(options);
  engine::App app;
  if (auto failed = BootOnVirtualClock(options, false)) return *failed;
  int frames = options.frames;
  engine::Ref<LevelRun> run;
  if (options.runLevel > 0) {
    run = StartLevelRun(options);
    if (frames <= 0) frames = kLevelRunFrames;
  }
  FrameStepper stepper(app, nullptr);
  return FailSafe::Run([&] {
    for (int frame = 0; frame < frames && !app.quitRequested(); ++frame) stepper.Step();
    // A level run that ended said so in its result line; every other run describes the screens.
    if (run && !run->result.empty()) {
      engine::Application::SendQuit();
      return 0;
    }
    return Finish(0);
  });
}

// Frames on a fixed clock, then the last one saved before it is shown.
int RunScreenshot(engine::Window& window, engine::App& app, const LaunchOptions& options) {
  const int frames = std::max(options.frames, 1);
  for (int frame = 0; frame < frames && !app.quitRequested(); ++frame) {
    if (frame > 0) window.SwapBuffers();
    window.PollEvents();
    app.Frame(kFrameSeconds);
  }
  const bool saved = app.GetModule<engine::RenderSystem>()->Screenshot(options.screenshot);
  return Finish(saved ? 0 : 1);
}

// The real clock until the window closes (or, with --frames, for that many frames).
int RunInteractive(engine::Window& window, engine::App& app, const LaunchOptions& options) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (int frame = 0; !app.quitRequested() && (options.frames <= 0 || frame < options.frames);
       ++frame) {
    window.PollEvents();
    const auto now = Clock::now();
    double seconds = frame == 0 ? kFrameSeconds : std::chrono::duration<double>(now - last).count();
    if (auto* recorder = RunRecorder::active()) seconds = recorder->BeforeWindowFrame(seconds);
    app.Frame(seconds);
    if (auto* recorder = RunRecorder::active()) recorder->AfterFrame();
    last = now;
    window.SwapBuffers();
    window.WaitForNextFrame(engine::Application::isPaused() ? kPausedFramesPerSecond
                                                            : engine::Time::targetFrameRate());
  }
  return Finish(0);
}

int RunWindow(const LaunchOptions& options) {
  const bool player = options.screenshot.empty();
  const auto sizing = player && !options.sizeGiven ? engine::Window::Sizing::FitDisplay
                                                   : engine::Window::Sizing::Exact;
  const auto window = engine::Window::Open(engine::Application::productName, options.size, sizing);
  if (!window) return 1;
  auto renderer = engine::GlRenderer::Create();
  if (!renderer) return 1;
  // The app goes before the window: its renderer frees GL objects while the context lives.
  engine::App app;
  app.GetModule<engine::RenderSystem>()->SetDevice(std::move(renderer));
  window->PollEvents();
  if (options.runLevel > 0) {
    if (auto problem = LevelProblem(options)) return Refuse(*problem);
  }
  if (auto* recorder = RunRecorder::active()) {
    // The screen the game boots on; then the device clock follows the launch's frames, set
    // again when it drifts.
    recorder->Screen();
    engine::DeviceClock::StartVirtual(options.clock);
    window->SetLifecycleFilter(
        [recorder](engine::WindowEvents::Lifecycle event) { return recorder->Lifecycle(event); });
  }
  if (!InstallDesktopServices(options.services, player) || !engine::Launcher::Boot()) return 1;
  if (options.runLevel > 0) StartLevelRun(options);
  return FailSafe::Run([&] {
    return options.screenshot.empty() ? RunInteractive(*window, app, options)
                                      : RunScreenshot(*window, app, options);
  });
}

// The window of the driver or a replay, with `options.window`; else the silent mixer. False,
// with a log line, when the window does not open.
bool OpenWindowIfAsked(const LaunchOptions& options, std::unique_ptr<engine::Window>& window,
                       std::unique_ptr<engine::RenderDevice>& renderer) {
  if (!options.window) {
    UseSilentMixer(options);
    return true;
  }
  window = engine::Window::Open(engine::Application::productName, options.size);
  if (window) renderer = engine::GlRenderer::Create();
  return window && renderer;
}

void UseWindow(engine::App& app, engine::Window* window,
               std::unique_ptr<engine::RenderDevice> renderer) {
  if (!window) return;
  app.GetModule<engine::RenderSystem>()->SetDevice(std::move(renderer));
  window->PollEvents();
}

// A replay shown in the window runs at its recorded speed, with the pause and step keys.
std::unique_ptr<ReplayPacer> PaceReplay(FrameStepper& frames) {
  if (!frames.window() || !RunReplayer::active()) return nullptr;
  auto pacer = std::make_unique<ReplayPacer>(*frames.window(), *RunReplayer::active());
  frames.SetPacer(pacer.get());
  return pacer;
}

// JSON commands on standard input, answers on standard output, the log on standard error.
int RunDriver(const LaunchOptions& options) {
  DriverLog log(std::cerr);
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::RenderDevice> renderer;
  if (!OpenWindowIfAsked(options, window, renderer)) return 1;
  // The app goes before the window: its renderer frees GL objects while the context lives.
  engine::App app;
  UseWindow(app, window.get(), std::move(renderer));
  if (auto failed = BootOnVirtualClock(options, false)) return *failed;
  if (options.runLevel > 0) StartLevelRun(options);
  FrameStepper frames(app, window.get());
  const auto pacer = PaceReplay(frames);
  return FailSafe::Run([&] {
    if (auto* replayer = RunReplayer::active()) {
      replayer->RunDriverCommands(frames);
    } else {
      Driver(frames, log).Run(std::cin, std::cout);
    }
    return 0;
  });
}

// A recorded window launch played back: the player's services, the recorded frames.
int RunLaunchReplay(const LaunchOptions& options) {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::RenderDevice> renderer;
  if (!OpenWindowIfAsked(options, window, renderer)) return 1;
  engine::App app;
  UseWindow(app, window.get(), std::move(renderer));
  RunReplayer::active()->ApplyStartScreen();
  if (auto failed = BootOnVirtualClock(options, true)) return *failed;
  if (options.runLevel > 0) StartLevelRun(options);
  FrameStepper frames(app, window.get());
  const auto pacer = PaceReplay(frames);
  return FailSafe::Run([&] {
    RunReplayer::active()->RunLaunchFrames(frames);
    return Finish(0);
  });
}

// Levels past the last file replay it, as in play.
int RunBalance(const LaunchOptions& options) {
  const auto [first, last] = *BalanceRun::ParseLevels(options.balance);
  engine::AudioDevice::UseSilentMixer();
  return BalanceRun::Run(
      {first, last, options.runs, options.seed.value_or(1), options.out, options.jobs});
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts the recording of the run `options` describe on the data folder as it is now; the
// seed and the device clock are fixed first, when the command line left them to chance.
std::unique_ptr<RunRecorder> StartRecording(LaunchOptions& options,
                                            const std::filesystem::path& data,
                                            std::size_t maxBytes) {
  if (!options.seed) options.seed = std::random_device{}();
  engine::Random::InitState(*options.seed);
  RecordingHeader header;
  RecordedBuild::Describe(header);
  header.mode = options.driver         ? "driver"
                : options.autoplay > 0 ? "autoplay"
                : options.headless     ? "run-level"
                                       : "window";
  // The window's device clock starts at the real time, which it goes on to follow.
  if (header.mode == "window") {
    options.clock = engine::DeviceClock::RealSeconds();
  } else if (!options.clock) {
    options.clock = std::floor(engine::DeviceClock::RealSeconds());
  }
  header.runLevel = options.runLevel;
  header.policy = options.policy;
  header.autoplayLevels = options.autoplay;
  header.revive = options.revive == "yes";
  header.claim = options.claim == "yes";
  header.sdk = options.services.settings;
  if (!options.services.remoteConfig.empty()) {
    header.remoteConfig = ReadText(options.services.remoteConfig);
  }
  header.seed = *options.seed;
  header.clock = *options.clock;
  header.screen = options.size;
  header.files = RunSnapshot::SavedFiles(data);
  return std::make_unique<RunRecorder>(options.record, header, maxBytes);
}

// A launch in the window records itself into the data folder, unless told where already; a
// launch that cannot be recorded still plays.
std::unique_ptr<RunRecorder> StartLaunchRecording(LaunchOptions& options,
                                                  const std::filesystem::path& data) {
  const bool launch = !options.headless && !options.driver && options.screenshot.empty();
  if (!launch || !options.record.empty()) return nullptr;
  if (auto problem = UnrecordedInput(options)) {
    engine::Log::Info("[Recording] This launch is not recorded: " + *problem);
    return nullptr;
  }
  const auto file = LaunchRecordings::Next(data);
  if (!file) return nullptr;
  options.record = file->string();
  try {
    return StartRecording(options, data, LaunchRecordings::kMaxBytes);
  } catch (const RecordingError& error) {
    engine::Log::Warning(std::string("[Recording] This launch is not recorded: ") + error.what());
    return nullptr;
  }
}

// The options of the recorded run, played in `folder`.
LaunchOptions ReplayedOptions(const RecordingHeader& header, const ReplayFolder& folder,
                              bool shown) {
  LaunchOptions options;
  options.driver = header.mode == "driver";
  options.replayedLaunch = header.mode == "window";
  options.headless = !options.driver && !options.replayedLaunch;
  options.window = shown;
  options.runLevel = header.runLevel;
  options.autoplay = header.mode == "autoplay" ? header.autoplayLevels : 0;
  options.policy = header.policy;
  options.revive = header.revive ? "yes" : "no";
  options.claim = header.claim ? "yes" : "no";
  options.services.settings = header.sdk;
  if (header.remoteConfig) {
    options.services.remoteConfig = (folder.path() / "remote-config.json").string();
    std::ofstream(options.services.remoteConfig, std::ios::binary) << *header.remoteConfig;
  }
  options.seed = header.seed;
  options.clock = header.clock;
  options.size = header.screen;
  return options;
}

int RunMode(const LaunchOptions& options);

// --replay FILE: the recorded run on a copy of its data folder, checked at every digest.
int Replay(const LaunchOptions& options) {
  const std::string prefix = "--replay " + options.replay + ": ";
  std::ifstream in(options.replay, std::ios::binary);
  if (!in) return Refuse(prefix + "cannot open it");
  if (auto problem = Brevon::Core::ConfigurationProblem()) return Refuse(*problem);
  try {
    Recording recording = Recording::Read(in);
    if (auto mismatch = RecordedBuild::Mismatch(recording.header)) {
      if (!options.force) return Refuse(prefix + *mismatch + "; --force plays it anyway");
      std::fprintf(stderr, "oro: replaying anyway: %s\n", mismatch->c_str());
    }
    if (options.window && recording.header.mode != "driver" && recording.header.mode != "window") {
      return Refuse(prefix +
                    "only a recording of the window or the driver replays in a window; "
                    "this one replays headless");
    }
    const ReplayFolder folder;
    RunSnapshot::Restore(recording.header.files, folder.data());
    const LaunchOptions played = ReplayedOptions(recording.header, folder, options.window);
    engine::Random::InitState(*played.seed);
    engine::Application::SetFolders(folder.data(), folder.data() / "cache");
    RunReplayer replayer(std::move(recording));
    const int exitCode = FailSafe::Run([&] { return RunMode(played); });
    engine::PlayerPrefs::Close();
    return replayer.Finish(exitCode);
  } catch (const RecordingError& error) {
    return Refuse(prefix + error.what());
  }
}

int RunMode(const LaunchOptions& options) {
  if (options.replayedLaunch) return RunLaunchReplay(options);
  if (!options.balance.empty()) return RunBalance(options);
  if (options.autoplay > 0) {
    return AutoplaySession::Run({options.autoplay, options.policy != "none",
                                 options.revive == "yes", options.claim == "yes"},
                                options.clock, options.services);
  }
  if (options.driver) return RunDriver(options);
  if (!options.console.empty()) {
    return ConsoleRun::Run(options.console, options.frames, options.clock, options.services);
  }
  return options.headless ? RunHeadless(options) : RunWindow(options);
}

}  // namespace

int main(int argc, char** argv) {
  LaunchOptions options;
  if (const auto refused = ParseCommandLine(argc, argv, options)) return *refused;
  engine::InstalledAssets::Use();
  if (!options.replay.empty()) return Replay(options);

  if (options.seed) engine::Random::InitState(*options.seed);
  const std::filesystem::path data = options.dataDir.empty()
                                         ? engine::Application::DefaultDataPath()
                                         : std::filesystem::path(options.dataDir);
  const std::filesystem::path cache =
      options.dataDir.empty() ? engine::Application::DefaultCachePath() : data / "cache";
  if (auto problem = StartChecks::FolderProblem(data, "data folder")) return Refuse(*problem);
  if (!options.balance.empty()) {
    if (auto problem = StartChecks::FolderProblem(options.out, "report folder")) {
      return Refuse(*problem);
    }
  }
  if (auto problem = Brevon::Core::ConfigurationProblem()) return Refuse(*problem);
  if (!options.driver && !options.headless && options.screenshot.empty()) {
    if (auto problem = StartChecks::DisplayProblem()) return Refuse(*problem);
  }
  engine::Application::SetFolders(data, cache);

  if (!options.policy.empty() && options.runLevel <= 0 && options.autoplay <= 0) {
    return Refuse("--policy needs --run-level or --autoplay");
  }
  std::unique_ptr<RunRecorder> recorder = StartLaunchRecording(options, data);
  if (!recorder && !options.record.empty()) {
    try {
      recorder = StartRecording(options, data, RunRecorder::kUnbounded);
    } catch (const RecordingError& error) {
      return Refuse(std::string("--record: ") + error.what());
    }
  }
  const int exitCode = FailSafe::Run([&] { return RunMode(options); });
  recorder.reset();
  engine::PlayerPrefs::Close();
  return exitCode;
}
