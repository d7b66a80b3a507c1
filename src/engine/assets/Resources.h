#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/Asset.h"

namespace engine {

// Loads assets from the asset folder by path without extension, and keeps each loaded asset
// until nothing else uses it and UnloadUnusedAssets runs.
class Resources {
 public:
  static void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
  static const std::filesystem::path& root() { return root_; }
  // A second folder, searched after the root: assets the build generates (the resource
  // catalogue).
  static void SetGeneratedRoot(std::filesystem::path root) { generatedRoot_ = std::move(root); }
  static const std::filesystem::path& generatedRoot() { return generatedRoot_; }

  // The asset at `path` ("States/State_Main"), or null when there is none or it cannot load.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path);

  // Forgets every cached asset that nothing else holds.
  static void UnloadUnusedAssets();
  static size_t cachedCount() { return cache_.size(); }

 private:
  // The file of `path` with `extension`, or empty when there is none.
  static std::filesystem::path Locate(std::string_view path, std::string_view extension);

  // process-wide: the installed asset folder, set once at start-up (tests point it elsewhere).
  static inline std::filesystem::path root_ = ORO_ASSETS_DIR;
  // process-wide: the build's generated assets, set with the root.
  static inline std::filesystem::path generatedRoot_ = ORO_GENERATED_ASSETS_DIR;
  // process-wide: loaded assets are the files' contents, shared by every App; loading them
  // again for each new game would cost every test its level's prefabs.
  static inline std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache_;
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
  std::string key = std::string(typeid(T).name()) + ':' + std::string(path);
  if (auto cached = cache_.find(key); cached != cache_.end()) {
    return std::static_pointer_cast<T>(cached->second);
  }
  std::filesystem::path file;
  for (std::string_view extension : T::kExtensions) {
    file = Locate(path, extension);
    if (!file.empty()) break;
  }
  if (file.empty()) return nullptr;
  std::shared_ptr<T> asset = T::LoadFromFile(file);
  if (!asset) return nullptr;
  asset->path_ = std::string(path);
  asset->SetName(std::filesystem::path(path).filename().string());
  cache_.emplace(std::move(key), asset);
  return asset;
}

}  // namespace engine
