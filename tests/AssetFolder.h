#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/platform/AtomicFile.h"

// A temporary asset folder that Resources loads from while it exists.
class AssetFolder {
 public:
  AssetFolder()
      : root_(std::filesystem::temp_directory_path() /
              ("oro-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    previous_ = engine::Resources::root();
    engine::Resources::SetRoot(root_);
  }
  ~AssetFolder() {
    engine::Resources::UnloadUnusedAssets();
    engine::Resources::SetRoot(previous_);
    std::filesystem::remove_all(root_);
  }
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;

  // Writes `text` to the asset at `path` + `extension`.
  void Write(std::string_view path, std::string_view text, std::string_view extension = ".json") {
    engine::AtomicFile::Write(root_ / (std::string(path) + std::string(extension)), text);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path root_;
  std::filesystem::path previous_;
};
