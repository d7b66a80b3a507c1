#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The running application: identity, storage folders, quitting and the lifecycle events
// (pause when it goes to the background, resume, quit) sent to every active component.
class Application {
 public:
  static constexpr const char* identifier = "com.brevon.oro";
  static constexpr const char* productName = "Oro";
  static constexpr const char* companyName = "Brevon";
  static std::string version();

  // Folder for saved data: the --data-dir option, or the user's data folder.
  static const std::filesystem::path& persistentDataPath() { return dataPath_; }
  static const std::filesystem::path& temporaryCachePath() { return cachePath_; }
  // Sets the folders (creating them) and opens the preference store in the data folder.
  static void SetFolders(const std::filesystem::path& data, const std::filesystem::path& cache);
  static std::filesystem::path DefaultDataPath();
  static std::filesystem::path DefaultCachePath();

  // Whether the device can reach the network at all.
  // With no App running: reachable; setting it is ignored, with a warning.
  static bool internetReachable();
  static void SetInternetReachable(bool reachable);

  // Ends the main loop after this frame; OnApplicationQuit runs before the app closes.
  static void Quit();

  // Lifecycle events from the window (minimise, restore, close) or from tests. Pausing and
  // quitting return once every queued save is on disk: a phone may end the process right after.
  static void SendPause(bool paused);
  static void SendQuit();
  // False with no App running.
  static bool isPaused();

 private:
  // process-wide: set once from the command line (or by a test), before any App starts.
  static inline std::filesystem::path dataPath_;
  // process-wide: set with the data folder.
  static inline std::filesystem::path cachePath_;
};

}  // namespace engine
