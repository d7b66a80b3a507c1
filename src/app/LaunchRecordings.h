#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

// The window's own recordings of its launches, "recordings/launch-<n>.oro" in the data folder,
// n counting up: the last kKept launches are kept, each at most kMaxBytes. A launch that
// crashed leaves its file without an end line; the next launches only count it and, in time,
// remove it.
class LaunchRecordings {
 public:
  static constexpr std::size_t kKept = 5;
  static constexpr std::size_t kMaxBytes = 8 << 20;

  // The file for this launch, after removing the oldest so that kKept remain with it; nullopt,
  // with a log line, when the folder cannot be made.
  static std::optional<std::filesystem::path> Next(const std::filesystem::path& data);
};
