#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads, and whole-file writes that survive a crash or power loss mid-way.
class AtomicFile {
 public:
  // Replaces path's content with bytes: they go to a temporary file in the same folder, which is
  // synced and renamed over path, then the folder is synced. Creates missing folders. Returns
  // false if any step fails; path then holds its old or its new content, never a mix, and the
  // temporary file is gone.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);

  // The whole content of path, or nullopt when it is absent or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace engine
