/*
 * Holds the application's folders and passes lifecycle events on to the components. SetFolders
 * fills the paths and opens the preferences, so it has to run before these are used. The paused
 * and network flags live in the App's RunState module, not here, and so last only as long as an
 * App does.
 */
#include "engine/platform/Application.h"

#include <cstdlib>

#include "engine/core/App.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/RunState.h"
#include "engine/platform/SaveWriter.h"

namespace engine {

namespace {

std::filesystem::path HomeFolder(const char* xdgVariable, const char* fallback) {
  // A variable that is set but empty counts as unset; without HOME as well, the fallback is taken
  // relative to the current folder.
  if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) return xdg;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / fallback;
}

}  // namespace

std::string Application::version() {
  return ORO_VERSION;
}

std::filesystem::path Application::DefaultDataPath() {
  return HomeFolder("XDG_DATA_HOME", ".local/share") / companyName / productName;
}

std::filesystem::path Application::DefaultCachePath() {
  return HomeFolder("XDG_CACHE_HOME", ".cache") / companyName / productName;
}

void Application::SetFolders(const std::filesystem::path& data,
                             const std::filesystem::path& cache) {
  std::error_code error;
  std::filesystem::create_directories(data, error);
  if (error) Log::Error("Cannot create the data folder " + data.string() + ": " + error.message());
  std::filesystem::create_directories(cache, error);
  dataPath_ = data;
  cachePath_ = cache;
  PlayerPrefs::Open(data);
}

bool Application::internetReachable() {
  return !App::Exists() || App::Get().Module<RunState>().internetReachable;
}

void Application::SetInternetReachable(bool reachable) {
  if (!App::Exists()) {
    Log::Warning("No App runs: whether the network is reachable stays as it is");
    return;
  }
  App::Get().Module<RunState>().internetReachable = reachable;
}

bool Application::isPaused() {
  return App::Exists() && App::Get().Module<RunState>().paused;
}

void Application::Quit() {
  App::Get().Quit();
}

void Application::SendPause(bool paused) {
  bool& pausedNow = App::Get().Module<RunState>().paused;
  // A repeated state is dropped, so components hear only changes. The flag is set before they are
  // told, so isPaused() already gives the new value inside their handlers.
  if (pausedNow == paused) return;
  pausedNow = paused;
  App::Get().ForEachComponent(
      [paused](Component& component) { Guarded([&] { component.OnApplicationPause(paused); }); });
  if (!paused) return;
  // Saving comes after the handlers, so that what they change or queue is still written.
  PlayerPrefs::Save();
  SaveWriter::Flush();
}

void Application::SendQuit() {
  App::Get().ForEachComponent(
      [](Component& component) { Guarded([&] { component.OnApplicationQuit(); }); });
  PlayerPrefs::Save();
  SaveWriter::Flush();
}

}  // namespace engine
