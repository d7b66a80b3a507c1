#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// What a recorded run started from: the build, the assets, the mode and its options, the seed,
// the device clock, the screen and the data folder's saved files.
struct RecordingHeader {
  static constexpr int kFormat = 1;
  // Bounds of the saved files a recording carries.
  static constexpr std::size_t kMaxFileBytes = 4 << 20;
  static constexpr std::size_t kMaxFiles = 256;

  struct SavedFile {
    // Relative to the data folder, '/' between folders.
    std::string path;
    std::string bytes;
  };

  std::string version;
  std::string commit;
  // SHA-1 of the asset folders.
  std::string assets;
  // "driver", "autoplay", "run-level" or "window".
  std::string mode;
  int runLevel = 0;
  std::string policy;
  int autoplayLevels = 0;
  bool revive = true;
  bool claim = true;
  // "key=value" settings of the services stand-in.
  std::vector<std::string> sdk;
  // The remote configuration's text, when the run had one.
  std::optional<std::string> remoteConfig;
  std::uint32_t seed = 0;
  double clock = 0;
  glm::ivec2 screen{720, 1280};
  std::vector<SavedFile> files;

  nlohmann::ordered_json ToJson() const;
  // Throws RecordingError naming the member that is missing, mistyped or out of bounds.
  static RecordingHeader FromJson(const nlohmann::ordered_json& json);
  // Whether a saved file's path stays inside the data folder: plain names of letters, digits,
  // '.', '_' and '-', no "." or "..", at most four deep.
  static bool SafePath(const std::string& path);
};
