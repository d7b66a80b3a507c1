/*
 * Creates images in memory, filled with 255 or decoded from a PNG file; a failed read is logged
 * and gives null.
 */
#include "engine/render/Texture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "engine/core/Log.h"

namespace engine {

// format_ is declared before pixels_, so bytesPerPixel() already sees the right format here.
Texture::Texture(int width, int height, Format format)
    : width_(width),
      height_(height),
      format_(format),
      pixels_(static_cast<size_t>(width) * height * bytesPerPixel(), 255) {}

std::shared_ptr<Texture> Texture::LoadFromFile(const std::filesystem::path& file) {
  int width = 0, height = 0, channels = 0;
  // The last argument forces four channels, matching the Rgba8 buffer size copied below.
  stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!data) {
    Log::Error("Texture " + file.string() + " cannot be read: " + stbi_failure_reason());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(width, height);
  auto& pixels = texture->EditPixels();
  std::copy(data, data + pixels.size(), pixels.begin());
  stbi_image_free(data);
  return texture;
}

}  // namespace engine
