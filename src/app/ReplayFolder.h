#pragma once

#include <filesystem>

// A fresh temporary folder a replay plays in, so the player's own data folder is never
// touched; removed with everything in it when destroyed.
class ReplayFolder {
 public:
  // Throws RecordingError when no folder can be made.
  ReplayFolder();
  ~ReplayFolder();
  ReplayFolder(const ReplayFolder&) = delete;
  ReplayFolder& operator=(const ReplayFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path data() const { return path_ / "data"; }

 private:
  std::filesystem::path path_;
};
