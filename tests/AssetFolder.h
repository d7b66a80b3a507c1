#pragma once

#include <string>
#include <string_view>

#include "TempFolder.h"
#include "engine/assets/Resources.h"
#include "engine/platform/AtomicFile.h"

// A temporary asset folder that Resources loads from while it exists. Assets cached from the
// previous root are dropped both ways, so that a path never yields the other root's asset.
class AssetFolder {
 public:
  AssetFolder() : previous_(engine::Resources::root()) {
    engine::Resources::UnloadUnusedAssets();
    engine::Resources::SetRoot(folder_.root());
  }
  ~AssetFolder() {
    engine::Resources::UnloadUnusedAssets();
    engine::Resources::SetRoot(previous_);
  }
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;

  // Writes `text` to the asset at `path` + `extension`.
  void Write(std::string_view path, std::string_view text, std::string_view extension = ".json") {
    engine::AtomicFile::Write(folder_.root() / (std::string(path) + std::string(extension)), text);
  }
  const std::filesystem::path& root() const { return folder_.root(); }

 private:
  TempFolder folder_;
  std::filesystem::path previous_;
};
