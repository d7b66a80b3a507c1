#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Application.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/PlayerPrefs.h"
#include "flow/GameManager.h"

namespace {

struct Options {
  bool headless = false;
  int frames = 0;
  std::string dataDir;
  std::optional<unsigned> seed;
};

// "screens: <state type> [<popup types, top first>]"
std::string DescribeScreens() {
  using Brevon::GameManager;
  std::string popups;
  for (Brevon::GameState* popup : GameManager::stateStack()) {
    if (!popups.empty()) popups += ", ";
    popups += engine::TypeNameOf(*popup);
  }
  const auto* state = GameManager::CurrentState();
  return fmt::format("screens: {} [{}]", state ? engine::TypeNameOf(*state) : "none", popups);
}

int RunHeadless(const Options& options) {
  constexpr double kFrameSeconds = 1.0 / 60.0;
  engine::App app;
  if (!engine::Launcher::Boot()) return 1;
  for (int frame = 0; frame < options.frames && !app.quitRequested(); ++frame) {
    app.Frame(kFrameSeconds);
  }
  engine::Application::SendQuit();
  std::printf("%s\n", DescribeScreens().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Oro: a runner where you shape the hero to fit past the obstacles"};
  Options options;
  cli.add_flag("--headless", options.headless, "No window or sound; a virtual clock at 60 fps");
  cli.add_option("--frames", options.frames, "Frames to run headless before exiting")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--data-dir", options.dataDir, "Folder for saved data");
  cli.add_option("--seed", options.seed, "Seed of the random source, for repeatable runs");
  CLI11_PARSE(cli, argc, argv);

  if (options.seed) engine::Random::InitState(*options.seed);
  const std::filesystem::path data = options.dataDir.empty()
                                         ? engine::Application::DefaultDataPath()
                                         : std::filesystem::path(options.dataDir);
  const std::filesystem::path cache =
      options.dataDir.empty() ? engine::Application::DefaultCachePath() : data / "cache";
  engine::Application::SetFolders(data, cache);

  int exitCode = 2;
  if (options.headless) {
    exitCode = RunHeadless(options);
  } else {
    engine::Log::Error("This build has no window yet; run with --headless --frames N");
  }
  engine::PlayerPrefs::Close();
  return exitCode;
}
