// The game in a web page: the canvas is the window, the browser's animation frames drive the
// loop, the page's visibility is the pause and resume, leaving the page is the quit. The page
// (tools/web/page.js) turns its parameters into this command line and fills the data folder
// from IndexedDB before main runs.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/AutoplaySession.h"
#include "app/DesktopServices.h"
#include "app/StartChecks.h"
#include "app/web/PageInspector.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WebStorage.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "framework/Core.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A frame of the real clock longer than this (a tab in the background) counts as this long.
constexpr double kLongestFrameSeconds = 0.1;
// The bot's game frames run on the virtual clock for this long of each animation frame; only
// the last is drawn.
constexpr double kBotSecondsPerAnimationFrame = 0.012;

struct Page {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::App> app;
  std::unique_ptr<PageInspector> inspector;
  std::optional<AutoplaySession::Options> bot;
  long botFrames = 0;
  bool backPressed = false;
  bool over = false;
  std::chrono::steady_clock::time_point lastFrame;
};

// Lives as long as the page.
Page* page = nullptr;

// One console call per log message, by its severity: a message of several lines stays one entry.
EM_JS(void, ConsoleLine, (int severity, const char* text), {
  var line = UTF8ToString(text);
  if (severity >= 2) {
    console.error(line);
  } else if (severity == 1) {
    console.warn(line);
  } else {
    console.log(line);
  }
});

// The log goes to the console instead of standard output, prefixed as on the desktop; severe
// lines with their trace.
void LogToConsole() {
  engine::Log::SetEcho(false);
  engine::Log::AddListener(
      [](engine::LogLevel level, const std::string& message, const std::string& trace) {
        static constexpr const char* kPrefixes[] = {"", "Warning: ", "Error: ", "Exception: "};
        const auto severity = static_cast<int>(level);
        std::string text = kPrefixes[severity] + message;
        if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception) {
          text += "\n" + trace;
        }
        ConsoleLine(severity, text.c_str());
      });
}

// A page cannot close itself: it says the game has ended and offers a new one (tools/web/page.js).
EM_JS(void, ShowEnded, (), { Module.oroShowEnded(); });

void EndGame() {
  page->over = true;
  emscripten_cancel_main_loop();
  if (page->bot) {
    AutoplaySession::End(*page->bot, page->app->quitRequested());
  } else {
    engine::Application::SendQuit();
  }
  engine::PlayerPrefs::Close();
  engine::WebStorage::Persist();
  engine::Log::Info("[Web] The game has ended");
  ShowEnded();
}

// The back key of the browser's back navigation is pressed for one frame.
void ReleaseBackKey() {
  if (page->backPressed) engine::Input::ReleaseKey(engine::KeyCode::Escape);
  page->backPressed = false;
}

void RunBotFrames() {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double>(kBotSecondsPerAnimationFrame);
  auto* render = page->app->GetModule<engine::RenderSystem>();
  const long budget = AutoplaySession::FrameBudget(*page->bot);
  bool last = false;
  while (!last && !page->app->quitRequested()) {
    if (page->botFrames++ >= budget) return EndGame();
    last = Clock::now() >= end;
    render->SetDrawing(last);
    page->app->Frame(kFrameSeconds);
  }
  render->SetDrawing(true);
}

void AnimationFrame() {
  if (page->over) return;
  page->window->PollEvents();
  if (page->bot) {
    RunBotFrames();
  } else {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - page->lastFrame).count();
    page->lastFrame = now;
    page->app->Frame(std::min(seconds, kLongestFrameSeconds));
    ReleaseBackKey();
  }
  if (!page->over && page->app->quitRequested()) EndGame();
}

EM_BOOL OnVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* /*data*/) {
  if (!page->over) engine::Application::SendPause(event->hidden);
  return EM_FALSE;
}

const char* OnLeave(int /*type*/, const void* /*event*/, void* /*data*/) {
  if (!page->over) EndGame();
  return nullptr;
}

struct Options {
  std::string dataDir = "/data/default";
  std::optional<unsigned> seed;
  int autoplay = 0;
  std::string policy = "fit";
  std::string revive = "yes";
  std::string claim = "yes";
  DesktopServicesOptions services;
};

bool Start(const Options& options) {
  if (auto problem = StartChecks::FolderProblem(options.dataDir, "data folder")) {
    engine::Log::Error("[Web] " + *problem);
    return false;
  }
  if (auto problem = Brevon::Core::ConfigurationProblem()) {
    engine::Log::Error("[Web] " + *problem);
    return false;
  }
  engine::Application::SetFolders(options.dataDir,
                                  std::filesystem::path(options.dataDir) / "cache");
  page = new Page;
  page->window = engine::Window::Open(engine::Application::productName);
  if (!page->window) return false;
  auto renderer = engine::GlRenderer::Create();
  if (!renderer) return false;
  page->app = std::make_unique<engine::App>();
  page->app->GetModule<engine::RenderSystem>()->SetDevice(std::move(renderer));
  if (options.autoplay > 0) {
    page->bot = AutoplaySession::Options{options.autoplay, options.policy != "none",
                                         options.revive == "yes", options.claim == "yes"};
    // The device clock runs with the game's, as in the native autoplay.
    engine::DeviceClock::StartVirtual(std::nullopt);
  }
  page->window->PollEvents();
  if (!InstallDesktopServices(options.services, !page->bot) || !engine::Launcher::Boot()) {
    return false;
  }
  if (page->bot) AutoplaySession::AddBot(*page->bot);
  page->inspector = std::make_unique<PageInspector>(*page->app);
  page->lastFrame = std::chrono::steady_clock::now();
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibility);
  emscripten_set_beforeunload_callback(nullptr, &OnLeave);
  return true;
}

}  // namespace

// Called by the page when the browser navigates back.
extern "C" EMSCRIPTEN_KEEPALIVE void OroBackKey() {
  if (!page || page->over || page->backPressed) return;
  engine::Input::PressKey(engine::KeyCode::Escape);
  page->backPressed = true;
}

// Answers a read-only command of the page's scripts (PageInspector); the text lives until the
// next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* OroInspect(const char* line) {
  static std::string answer;
  answer = page && page->inspector && !page->over
               ? page->inspector->Answer(line)
               : R"({"ok":false,"error":"the game is not running"})";
  return answer.c_str();
}

int main(int argc, char** argv) {
  CLI::App cli{"Oro in a web page"};
  Options options;
  cli.add_option("--data-dir", options.dataDir);
  cli.add_option("--seed", options.seed);
  cli.add_option("--autoplay", options.autoplay)->check(CLI::PositiveNumber);
  cli.add_option("--policy", options.policy)->check(CLI::IsMember({"fit", "none"}));
  cli.add_option("--revive", options.revive)->check(CLI::IsMember({"yes", "no"}));
  cli.add_option("--claim", options.claim)->check(CLI::IsMember({"yes", "no"}));
  cli.add_option("--remote-config", options.services.remoteConfig);
  cli.add_option("--sdk", options.services.settings);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    engine::Log::Warning(fmt::format("[Web] Page parameters ignored: {}", error.what()));
    options = Options{};
  }
  LogToConsole();
  if (options.seed) engine::Random::InitState(*options.seed);
  if (!Start(options)) {
    engine::Log::Error("[Web] The game could not start");
    return 1;
  }
  emscripten_set_main_loop(&AnimationFrame, 0, EM_FALSE);
  return 0;
}
