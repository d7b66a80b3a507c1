#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A small typed key-value store kept between runs, in <dataFolder>/PlayerPrefs.json.
// Each key holds one int, float or string; reading it as another type returns the default.
// Until Open, and after Close, the store lives in memory only. Safe to call from any thread.
class PlayerPrefs {
 public:
  // Saves pending changes to the previous folder (waiting for the App's queued saves), then loads
  // dataFolder's file in place of the values in memory. A missing file starts an empty store; a
  // corrupt one is first renamed to PlayerPrefs.json.corrupt (.corrupt.2, ... when earlier copies
  // are kept). Both cases log a warning.
  static void Open(const std::filesystem::path& dataFolder);

  // Saves (waiting for the App's queued saves), then forgets the folder and every value.
  static void Close();

  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the file atomically if anything changed since the last save, and does nothing
  // otherwise, so the frame loop calls it at the end of every frame. While an App runs the write
  // goes to its SaveWriter and Save returns at once; otherwise it returns false when writing
  // failed. A failed write leaves the changes pending for the next call; the first failure
  // logs a warning.
  static bool Save();
};

}  // namespace engine
