#include "engine/assets/Resources.h"

namespace engine {

std::filesystem::path Resources::Locate(std::string_view path, std::string_view extension) {
  // Catalogue paths stay inside the asset folder.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return {};
  std::filesystem::path file = root_ / (std::string(path) + std::string(extension));
  std::error_code error;
  return std::filesystem::is_regular_file(file, error) ? file : std::filesystem::path();
}

void Resources::UnloadUnusedAssets() {
  std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
