#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace catalogue {

// Lists an asset folder as a resource catalogue: one entry per load path (the file's path
// without extension) with its folder, name, ids and tags, in path order.
class CatalogueBuilder {
 public:
  // The numbers written in a file name, in order ("Level_12" -> 12, "Track 3-2" -> 3, 2);
  // numbers too large for an int are left out.
  static std::vector<int> IdsOf(std::string_view name);

  // The catalogue of every file under `assets`, or with `justFilesWithId` only of those whose
  // name carries an id. Files that share a load path ("Apple_3.json" and "Apple_3.png") make
  // one entry tagged with their extensions ("json", "png"). Hidden files and folders are
  // skipped. Throws std::filesystem::filesystem_error when `assets` cannot be listed.
  static nlohmann::ordered_json Build(const std::filesystem::path& assets, bool justFilesWithId);
};

}  // namespace catalogue
