/*
 * Wraps a file's whole content, unparsed, as a text asset; a failed read gives null, which
 * Resources::Load does not cache.
 */
#include "engine/assets/TextAsset.h"

#include "engine/platform/AtomicFile.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::LoadFromFile(const std::filesystem::path& file) {
  auto content = AtomicFile::Read(file);
  if (!content) return nullptr;
  auto asset = std::make_shared<TextAsset>();
  asset->text_ = std::move(*content);
  return asset;
}

}  // namespace engine
