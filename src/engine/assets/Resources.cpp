/*
 * Finds the file behind a catalogue path, trying the asset root before the generated root, and
 * drops unused assets from the cache.
 */
#include "engine/assets/Resources.h"

namespace engine {

std::filesystem::path Resources::Locate(std::string_view path, std::string_view extension) {
  // Catalogue paths stay inside the asset folder.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return {};
  const std::string name = std::string(path) + std::string(extension);
  for (const std::filesystem::path* folder : {&root_, &generatedRoot_}) {
    std::filesystem::path file = *folder / name;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return {};
}

void Resources::UnloadUnusedAssets() {
  // A count of 1 means the cache holds the last shared_ptr; weak_ptrs do not count.
  std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
