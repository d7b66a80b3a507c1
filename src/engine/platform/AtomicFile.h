#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Whole-file reads, and whole-file writes that survive a crash or power loss mid-way.
class AtomicFile {
 public:
  // Replaces path's content with bytes: they go to a temporary file in the same folder, which is
  // synced and renamed over path, then the folder is synced (a failed folder sync is logged; the
  // content is in place). Creates missing folders and removes temporaries of path left by killed
  // writers. Returns false if the content could not be put in place; path then holds its old
  // content and the temporary file is gone.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);

  // The whole content of path, or nullopt when it is absent or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
  // As above; error tells why a path that is there could not be read (clear when absent).
  static std::optional<std::string> Read(const std::filesystem::path& path, std::error_code& error);
};

}  // namespace engine
