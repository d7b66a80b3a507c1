/*
 * Answers lookups from one catalogue that the first query loads and that app-wide state then
 * keeps, so later queries reuse it until it is unloaded.
 */
#include "framework/ResourceFiles.h"

#include "engine/core/App.h"
#include "engine/platform/Application.h"

namespace Brevon {

ResourceFiles::State& ResourceFiles::state() {
  return engine::App::Get().Module<State>();
}

std::vector<ResourceFiles::File> ResourceFiles::FindAll(std::string_view dire, bool subfolders,
                                                        const Match& match) {
  return Catalogue().Select(dire, subfolders, match);
}

std::optional<ResourceFiles::File> ResourceFiles::Find(std::string_view dire, bool subfolders,
                                                       const Match& match) {
  const File* file = Catalogue().First(dire, subfolders, match);
  // Copies the entry, so the result stays valid after Unload drops the catalogue that the pointer
  // leads into.
  return file ? std::optional<File>(*file) : std::nullopt;
}

std::string ResourceFiles::ResourcesPath() {
  std::string path = engine::Application::persistentDataPath().generic_string();
  // Callers can append a relative path directly; a path already ending in "/" is not doubled.
  if (!path.ends_with('/')) path += '/';
  return path;
}

const ResourceEx& ResourceFiles::Catalogue() {
  if (!state().catalogue) state().catalogue = ResourceEx::LoadCatalogue("Configs/ResourceFiles");
  return *state().catalogue;
}

}  // namespace Brevon
