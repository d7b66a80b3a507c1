/*
 * Answers queries for resource files by folder and an optional filter, using a catalogue loaded on
 * first use and kept in the app module's state. Select and First share the same acceptance test
 * but differ in result: Select returns sorted copies, while First returns a pointer to the first
 * hit in catalogue order.
 */
#include "framework/ResourceEx.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "engine/assets/LoadJsonRecord.h"
#include "engine/core/App.h"

namespace Brevon {

ResourceEx::State& ResourceEx::state() {
  return engine::App::Get().Module<State>();
}

namespace {

constexpr std::string_view kCataloguePath = "Configs/ResourceEx";

// `dire` with the trailing "/" every catalogue folder has.
std::string AsFolder(std::string_view dire) {
  // The closing slash ends the prefix at a folder boundary: "Icons" becomes "Icons/", which does
  // not match "IconsOld/".
  std::string folder(dire);
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

bool SameLetter(char a, char b) {
  // The casts matter because tolower is undefined for negative char values other than EOF.
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool Accepts(const ResourceEx::File& file, std::string_view folder, bool subfolders,
             const ResourceEx::Match& match) {
  // An empty match function accepts every file in the folder.
  return ResourceEx::IsSimilarPath(file.dire, folder, subfolders) && (!match || match(file));
}

}  // namespace

std::shared_ptr<ResourceEx> ResourceEx::LoadFromFile(const std::filesystem::path& file) {
  return engine::LoadJsonRecord<ResourceEx>(file, "The resource catalogue", "it lists nothing");
}

std::vector<ResourceEx::File> ResourceEx::LoadAll(std::string_view dire, bool subfolders,
                                                  const Match& match) {
  return Instance().Select(dire, subfolders, match);
}

bool ResourceEx::IsSimilarPath(std::string_view path, std::string_view str, bool subfolders) {
  if (path.empty()) return false;
  // Without subfolders the paths must be identical, including case. With them a prefix is enough
  // and case is ignored: "icons/" then accepts both "Icons/" and "Icons/Small/".
  if (!subfolders) return path == str;
  // The size test must come first, or the comparison could read past the end of a shorter path.
  return path.size() >= str.size() && std::equal(str.begin(), str.end(), path.begin(), SameLetter);
}

std::vector<ResourceEx::File> ResourceEx::Select(std::string_view dire, bool subfolders,
                                                 const Match& match) const {
  const std::string folder = AsFolder(dire);
  std::vector<File> selected;
  for (const File& file : files) {
    if (Accepts(file, folder, subfolders, match)) selected.push_back(file);
  }
  // False sorts before true, so files with ids come first, ordered by Id(), and those without
  // follow. The stable sort keeps catalogue order among equals.
  std::stable_sort(selected.begin(), selected.end(), [](const File& a, const File& b) {
    return std::pair(a.ids.empty(), a.Id()) < std::pair(b.ids.empty(), b.Id());
  });
  return selected;
}

const ResourceEx::File* ResourceEx::First(std::string_view dire, bool subfolders,
                                          const Match& match) const {
  const std::string folder = AsFolder(dire);
  const auto found = std::find_if(files.begin(), files.end(), [&](const File& file) {
    return Accepts(file, folder, subfolders, match);
  });
  // The pointer refers into this catalogue's own list and must not outlive it.
  return found == files.end() ? nullptr : &*found;
}

std::shared_ptr<const ResourceEx> ResourceEx::LoadCatalogue(std::string_view path) {
  if (auto catalogue = engine::Resources::Load<ResourceEx>(path)) return catalogue;
  engine::Log::Error("The resource catalogue " + std::string(path) +
                     " is missing, it lists nothing; the build generates it from assets/");
  // An empty catalogue instead of null lets Instance dereference the result without a further
  // check.
  return std::make_shared<ResourceEx>();
}

const ResourceEx& ResourceEx::Instance() {
  // The empty fallback is stored too, so a missing catalogue is logged once and not looked up
  // again on later calls.
  if (!state().instance) state().instance = LoadCatalogue(kCataloguePath);
  return *state().instance;
}

}  // namespace Brevon
