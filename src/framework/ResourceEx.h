#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/AppModule.h"

namespace Brevon {

// The catalogue of the resource files (Configs/ResourceEx), built from the asset folder by the
// build: lists the entries of a folder in id order and loads the assets they name.
class ResourceEx : public engine::Asset {
 public:
  struct File {
    std::string path;  // the load path, without extension
    std::string dire;  // the folder part of path, ending with "/"
    std::string name;
    std::vector<std::string> tags;
    std::vector<int> ids;

    // The first of ids, or -1 when there is none.
    int Id() const { return ids.empty() ? -1 : ids.front(); }

    template <class F>
    void Fields(F& f) {
      f("path", path);
      f("dire", dire);
      f("name", name);
      f("tags", tags);
      f("ids", ids);
    }
  };

  using Match = std::function<bool(const File&)>;

  static constexpr std::array<std::string_view, 1> kExtensions{".json"};
  // The catalogue in `file`; an empty one, with an error logged, when the text is not a JSON
  // object; null when the file cannot be read.
  static std::shared_ptr<ResourceEx> LoadFromFile(const std::filesystem::path& file);

  bool justFilesWithId = true;
  std::vector<File> files;

  template <class F>
  void Fields(F& f) {
    f("justFilesWithId", justFilesWithId);
    f("files", files);
  }

  // The entries under folder `dire` (in it only, unless `subfolders`) that `match` accepts
  // (all when it is empty), sorted by id; entries without ids come last.
  static std::vector<File> LoadAll(std::string_view dire, bool subfolders, const Match& match = {});
  // The assets of those entries, in id order, leaving out the ones that do not load.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view dire, bool subfolders,
                                                 const Match& match = {});
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return engine::Resources::Load<T>(path);
  }
  // The asset of the first entry, in catalogue order, directly in `dire` whose id is `id`.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view dire, int id);
  // The folder test: with `subfolders`, `path` begins with `str` whatever the letter case;
  // without, `path` is `str` exactly. False for an empty `path`.
  static bool IsSimilarPath(std::string_view path, std::string_view str, bool subfolders);

  // This catalogue's entries under `dire` that `match` accepts, in id order.
  std::vector<File> Select(std::string_view dire, bool subfolders, const Match& match) const;
  // This catalogue's first entry under `dire` that `match` accepts, in catalogue order, or null.
  const File* First(std::string_view dire, bool subfolders, const Match& match) const;

  // The catalogue asset at `path`; an empty one, with an error logged, when it is missing.
  static std::shared_ptr<const ResourceEx> LoadCatalogue(std::string_view path);
  // Forgets the loaded catalogue; the next query loads it again (tests).
  static void Unload() { state().instance.reset(); }

 private:
  static const ResourceEx& Instance();

  struct State : engine::AppModule {
    std::shared_ptr<const ResourceEx> instance;
  };
  static State& state();
};

template <class T>
std::vector<std::shared_ptr<T>> ResourceEx::LoadAll(std::string_view dire, bool subfolders,
                                                    const Match& match) {
  std::vector<std::shared_ptr<T>> assets;
  for (const File& file : LoadAll(dire, subfolders, match)) {
    if (auto asset = Load<T>(file.path)) assets.push_back(std::move(asset));
  }
  return assets;
}

template <class T>
std::shared_ptr<T> ResourceEx::Load(std::string_view dire, int id) {
  const File* file = Instance().First(dire, false, [id](const File& entry) {
    return !entry.ids.empty() && entry.ids.front() == id;
  });
  return file ? Load<T>(file->path) : nullptr;
}

}  // namespace Brevon
