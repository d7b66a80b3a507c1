/*
 * Walks an asset folder recursively, gathers its files in a map keyed by load path, then turns the
 * map into JSON in a second pass. Build calls IdsOf in both passes, first to filter names and
 * later to fill the ids it writes. No state outlives a call.
 */
#include "catalogue/CatalogueBuilder.h"

#include <charconv>
#include <map>
#include <set>
#include <string>

namespace catalogue {

namespace {

bool IsDigit(char character) {
  return character >= '0' && character <= '9';
}

// Tests folders as well as the file name, so "a/.cache/b.png" is hidden. The path must be
// relative, or a dotted folder above the assets would hide everything.
bool IsHidden(const std::filesystem::path& relative) {
  for (const auto& part : relative) {
    if (part.string().starts_with('.')) return true;
  }
  return false;
}

struct Entry {
  std::string dire;
  std::string name;
  std::set<std::string> tags;
};

}  // namespace

std::vector<int> CatalogueBuilder::IdsOf(std::string_view name) {
  std::vector<int> ids;
  size_t start = 0;
  while (start < name.size()) {
    if (!IsDigit(name[start])) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < name.size() && IsDigit(name[end])) ++end;
    int id = 0;
    const auto result = std::from_chars(name.data() + start, name.data() + end, id);
    // A run too large for an int sets result.ec and is dropped whole, since start then jumps past
    // it.
    if (result.ec == std::errc()) ids.push_back(id);
    start = end;
  }
  return ids;
}

nlohmann::ordered_json CatalogueBuilder::Build(const std::filesystem::path& assets,
                                               bool justFilesWithId) {
  std::map<std::string, Entry> entries;  // by load path, which keeps them in path order
  for (const auto& item : std::filesystem::recursive_directory_iterator(assets)) {
    const std::filesystem::path relative = item.path().lexically_relative(assets);
    if (!item.is_regular_file() || IsHidden(relative)) continue;
    const std::string name = relative.stem().string();
    if (justFilesWithId && IdsOf(name).empty()) continue;
    const std::string folder = relative.parent_path().generic_string();
    // "a/Apple_3.json" and "a/Apple_3.png" both reach key "a/Apple_3", so the second file rewrites
    // equal fields and adds only its tag.
    Entry& entry = entries[(relative.parent_path() / name).generic_string()];
    entry.dire = folder.empty() ? "" : folder + "/";
    entry.name = name;
    const std::string extension = relative.extension().string();
    if (!extension.empty()) entry.tags.insert(extension.substr(1));
  }
  nlohmann::ordered_json files = nlohmann::ordered_json::array();
  for (const auto& [path, entry] : entries) {
    files.push_back({{"path", path},
                     {"dire", entry.dire},
                     {"name", entry.name},
                     {"tags", entry.tags},
                     {"ids", IdsOf(entry.name)}});
  }
  return {{"justFilesWithId", justFilesWithId}, {"files", std::move(files)}};
}

}  // namespace catalogue
