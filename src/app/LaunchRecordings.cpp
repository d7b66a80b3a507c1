/*
 * Picks the file name for a new launch recording and clears out the oldest ones first. Next makes
 * the folder, lists the numbered files through Numbered and returns a path without creating the
 * file.
 */
#include "app/LaunchRecordings.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// The launch recordings in `folder` by their number.
std::map<long, fs::path> Numbered(const fs::path& folder) {
  // Nine digits fit even a 32-bit long. Files with other names are neither counted nor removed.
  static const std::regex name(R"(launch-(\d{1,9})\.oro)");
  std::map<long, fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::smatch match;
    const std::string file = entry.path().filename().string();
    if (entry.is_regular_file(error) && std::regex_match(file, match, name)) {
      files.emplace(std::stol(match[1]), entry.path());
    }
  }
  return files;
}

}  // namespace

std::optional<fs::path> LaunchRecordings::Next(const fs::path& data) {
  const fs::path folder = data / "recordings";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    engine::Log::Warning(fmt::format("[Recording] This launch is not recorded: no folder {}: {}",
                                     folder.string(), error.message()));
    return std::nullopt;
  }
  const auto files = Numbered(folder);
  // Counts on from the highest number, not from how many files there are. With launch-3 to
  // launch-7 the next is 8 and stale is 5 - 4 = 1, so launch-3 goes and five remain with the new
  // one.
  const long next = files.empty() ? 1 : files.rbegin()->first + 1;
  const std::size_t stale = files.size() >= kKept ? files.size() - (kKept - 1) : 0;
  for (auto file = files.begin(); file != std::next(files.begin(), static_cast<long>(stale));
       ++file) {
    if (!fs::remove(file->second, error)) {
      engine::Log::Warning(fmt::format("[Recording] Could not remove the old recording {}: {}",
                                       file->second.string(), error.message()));
    }
  }
  return folder / fmt::format("launch-{}.oro", next);
}
