/*
 * Turns the command line into a LaunchOptions, or into an exit code when the launch should not go
 * on. The parser writes values straight into the caller's struct, so a field keeps its default
 * when its option is absent, and may already have changed when a later check refuses the launch.
 * Rules about one option or a pair are attached to the options and run inside the parse. Rules
 * that join several options come after it, and the first one broken gives the single line on
 * standard error.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <regex>

#include "app/BalanceRun.h"
#include "app/ConsoleRun.h"
#include "engine/platform/DeviceClock.h"
#include "profile/OroProfile.h"

namespace {

// At the virtual 60 fps this is about 19 days of game time: 100000000 / 60 is 1666667 seconds.
constexpr int kMaxFrames = 100000000;
constexpr int kMaxLevel = Oro::Profile::kMaxLevel;
constexpr int kMaxWindowSide = 8192;

// "WxH" with both sides from 1 to kMaxWindowSide pixels.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
  // Four digits at most per side keep std::stoi from overflowing; the range check then refuses
  // what is left above 8192. So 720x1280 passes, while 0x100, 9000x100 and 720X1280 do not.
  static const std::regex pattern(R"((\d{1,4})x(\d{1,4}))");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) return std::nullopt;
  const glm::ivec2 size(std::stoi(match[1]), std::stoi(match[2]));
  if (glm::any(glm::lessThan(size, glm::ivec2(1))) ||
      glm::any(glm::greaterThan(size, glm::ivec2(kMaxWindowSide)))) {
    return std::nullopt;
  }
  return size;
}

// Why the recording options do not apply; nullopt when they do.
std::optional<std::string> RecordingProblem(const CLI::App& cli, const LaunchOptions& options) {
  if (!options.replay.empty()) {
    // Walks the parser's options rather than the struct's fields, because a field cannot tell a
    // typed value from a default. With "--replay a.oro --seed 5" the message names --seed.
    // --record is turned away here too, so a replay that gets through leaves `record` empty and
    // ends at the next test.
    for (const auto* option : cli.get_options()) {
      const std::string name = option->get_name();
      if (option->count() > 0 && name != "--replay" && name != "--force" && name != "--window") {
        return "--replay takes only --force and --window; the rest comes from the recording, "
               "not " +
               name;
      }
    }
  }
  if (options.record.empty()) return std::nullopt;
  // A headless run is recorded only with a level or a bot behind it: "--headless --frames 600"
  // leaves both numbers at 0 and is refused. --driver passes, because it excludes --headless and
  // so leaves that flag false.
  if (!options.screenshot.empty() ||
      (options.headless && options.autoplay == 0 && options.runLevel == 0)) {
    return "--record: runs are recorded in the window, under --driver, --autoplay N or "
           "--headless --run-level N; not with --screenshot, --console or --frames alone";
  }
  return UnrecordedInput(options);
}

}  // namespace

// Returning the code lets a check print its reason and end the launch in one statement. The 2
// keeps a refused start apart from the 0 of --help.
int Refuse(const std::string& reason) {
  std::fprintf(stderr, "oro: %s\n", reason.c_str());
  return 2;
}

// Looks only at the values, not at whether --record was given, so it can also be asked about a
// launch without that option.
std::optional<std::string> UnrecordedInput(const LaunchOptions& options) {
  if (!options.services.cloudDir.empty()) {
    return "--record: a cloud folder outside the data folder is not recorded";
  }
  if (options.services.remoteConfig.find("://") != std::string::npos) {
    return "--record: a remote configuration from an address is not recorded; give a file";
  }
  return std::nullopt;
}

// On nullopt the launch goes on; on a code the caller has to exit with it and leave `options`
// alone, as it may be half filled. The order of registration matters: excludes() and needs() look
// a name up at once and throw when it is not registered yet, so an option has to stand above those
// that name it.
std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options) {
  CLI::App cli{"Oro: a runner where you shape the hero to fit past the obstacles"};
  std::string size;
  cli.add_flag("--headless", options.headless, "No window or sound; a virtual clock at 60 fps");
  cli.add_option("--frames", options.frames, "Frames to run before exiting")
      ->check(CLI::Range(0, kMaxFrames));
  cli.add_option("--data-dir", options.dataDir, "Folder for saved data");
  cli.add_option("--seed", options.seed, "Seed of the random source, for repeatable runs");
  // CLI11 makes an exclusion mutual, so it is declared once, on the later option of the pair.
  cli.add_option("--screenshot", options.screenshot,
                 "Render --frames frames at 60 fps in the window, save the last as this PNG, exit")
      ->excludes("--headless");
  // A validator answers with an empty string for a good value and with the error text for a bad
  // one.
  cli.add_option("--size", size, "Window size in pixels, WxH (default 720x1280)")
      ->check([](const std::string& text) {
        return ParseSize(text) ? std::string() : "expected WxH, from 1x1 to 8192x8192";
      });
  cli.add_option(
         "--run-level", options.runLevel,
         "Play this level at once, without menus; a tap starts it, dragging shapes the hero")
      ->check(CLI::Range(1, kMaxLevel));
  auto* autoplay =
      cli.add_option("--autoplay", options.autoplay,
                     "With --headless: a bot plays this many levels through the screens, from "
                     "the saved progress")
          ->check(CLI::PositiveNumber)
          ->needs("--headless")
          ->excludes("--run-level");
  // Kept as a pointer for --runs, --out and --jobs, which are refused without --balance instead of
  // being silently ignored.
  auto* balance =
      cli.add_option("--balance", options.balance,
                     "With --headless: play levels N-M with bot players of every skill and "
                     "write OUT/balance.csv")
          ->check([](const std::string& text) {
            return BalanceRun::ParseLevels(text) ? std::string() : "expected N or N-M, N <= M";
          })
          ->needs("--headless")
          ->excludes("--run-level")
          ->excludes(autoplay);
  cli.add_option("--runs", options.runs, "With --balance: runs of each level and skill")
      ->check(CLI::Range(1, 1000))
      ->needs(balance);
  cli.add_option("--out", options.out, "With --balance: the folder for balance.csv")
      ->needs(balance);
  cli.add_option("--jobs", options.jobs,
                 "With --balance: worker processes (default: one per processor available)")
      ->check(CLI::Range(1, 64))
      ->needs(balance);
  cli.add_option("--policy", options.policy,
                 "Who shapes the hero in --run-level or --autoplay: fit (box casts ahead) or "
                 "none; headless runs default to fit")
      ->check(CLI::IsMember({"fit", "none"}));
  cli.add_option("--revive", options.revive, "With --autoplay: take the revive offer (yes|no)")
      ->check(CLI::IsMember({"yes", "no"}))
      ->needs(autoplay);
  cli.add_option("--claim", options.claim, "With --autoplay: claim the multiplied gems (yes|no)")
      ->check(CLI::IsMember({"yes", "no"}))
      ->needs(autoplay);
  cli.add_flag("--driver", options.driver,
               "Driven by JSON commands on standard input, one answer per line on standard "
               "output, on the virtual 60 fps clock; headless unless --window")
      ->excludes("--headless")
      ->excludes("--screenshot")
      ->excludes("--frames");
  cli.add_flag("--window", options.window,
               "With --driver: run in the window; with --replay: show the replay at its real "
               "speed (Space pauses, Right steps a frame)");
  // needs() demands every option it is given, so "headless or driver" cannot be said here; that
  // half of the rule is checked after the parse.
  cli.add_option("--record-audio", options.recordAudio,
                 "Headless (or --driver without --window): write the game-clock mix to this "
                 "WAV file (8 kHz mono; second t is game time t)")
      ->excludes("--window")
      ->excludes("--screenshot")
      ->excludes(autoplay);
  // An address passes on its prefix alone and is not fetched here; anything else must name a file
  // that exists now.
  cli.add_option("--remote-config", options.services.remoteConfig,
                 "Remote configuration: a JSON file, or an http(s) address to fetch it from")
      ->check([](const std::string& source) {
        if (source.starts_with("http://") || source.starts_with("https://")) return std::string();
        return CLI::ExistingFile(source);
      });
  cli.add_option("--cloud-dir", options.services.cloudDir,
                 "Folder that plays the cloud save (default: cloud in the data folder)");
  cli.add_option("--sdk", options.services.settings,
                 "A setting of the desktop services SDK as key=value (adAnswer=skipped, "
                 "adLoadFails=true, remoteConfigFails=true, remoteConfigDelaySeconds=5, ...)");
  cli.add_option("--console", options.console,
                 "With --headless: run one console command, \"space name args\" (or "
                 "\"space.name args\", or \"help\"), print its output")
      ->needs("--headless");
  cli.add_option("--clock", options.clock,
                 "Start of the device clock of headless runs and the driver, in seconds since "
                 "1970 UTC (default: the real time at start)")
      ->check(CLI::Range(static_cast<std::int64_t>(engine::DeviceClock::kMinSeconds),
                         static_cast<std::int64_t>(engine::DeviceClock::kMaxSeconds)));
  cli.add_option("--record", options.record,
                 "Record the run into this file (in the window, with --driver, --autoplay N or "
                 "--headless --run-level N); the window records each launch in its data folder "
                 "anyway");
  auto* replay = cli.add_option("--replay", options.replay,
                                "Play a recording back headless, as fast as it can, on a copy of "
                                "its data folder; exits 3 when the game goes elsewhere");
  cli.add_flag("--force", options.force,
               "With --replay: play a recording of another build or other assets")
      ->needs(replay);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help as a ParseError with exit code 0. cli.exit prints the help and returns
    // that 0, so the launch ends without an "oro:" line.
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return cli.exit(error);
    return Refuse(error.what());
  }
  if (!size.empty()) {
    // The validator of --size has already run ParseSize on this text, so the result is there to
    // dereference. sizeGiven is needed besides the size, since a typed size may equal the default.
    options.size = *ParseSize(size);
    options.sizeGiven = true;
  }
  if (options.window && !options.driver && options.replay.empty()) {
    return Refuse("--window needs --driver or --replay");
  }
  // Asked before the general headless rule, so "--headless --record f" is answered with what can
  // be recorded.
  if (auto problem = RecordingProblem(cli, options)) return Refuse(*problem);
  // --frames is tested by its count, not its value: an explicit "--frames 0" passes, although 0 is
  // also the default.
  if (options.headless && !options.runLevel && !options.autoplay && options.console.empty() &&
      options.balance.empty() && cli.count("--frames") == 0) {
    return Refuse("--headless needs --frames N, --run-level N, --autoplay N or --balance N-M");
  }
  if (!options.console.empty() && !ConsoleRun::ToConsoleLine(options.console)) {
    return Refuse("--console: expected \"space name arguments\" or \"help\", not \"" +
                  options.console + "\"");
  }
  // Only the silent mixer follows the game clock; a sound card plays in real time.
  if (!options.recordAudio.empty() && !options.headless && !options.driver) {
    return Refuse("--record-audio needs --headless or --driver");
  }
  // The other direction of the rule on --out, which already needs --balance.
  if (!options.balance.empty() && options.out.empty()) return Refuse("--balance needs --out DIR");
  return std::nullopt;
}
