/*
 * Keeps one GL texture per live Texture, keyed by its address, and uploads the pixels when the
 * revision differs from the one last sent. Each entry holds a weak pointer, so the cache does not
 * keep textures alive and can tell a reused address from the original object. Get handles a dead
 * entry it runs into, while Prune frees the rest. A GL context must be current for construction,
 * use and destruction.
 */
#include "engine/render/GlTextureCache.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

namespace {

// Leaves the new texture bound, which the constructor relies on for its upload.
GLuint NewTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// One-byte pixels as white RGBA pixels with the byte as alpha.
std::vector<std::uint8_t> WhiteWithAlpha(std::span<const std::uint8_t> alpha) {
  std::vector<std::uint8_t> rgba(alpha.size() * 4, 255);
  for (size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
  return rgba;
}

}  // namespace

GlTextureCache::GlTextureCache() : white_(NewTexture()) {
  const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  // Nearest filtering reads only the base level, so the white pixel needs no mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
  for (const auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::Get(const std::shared_ptr<Texture>& texture) {
  // Too few pixels also yield white, as glTexImage2D would read past the buffer: a 4 x 4 texture
  // with 4 bytes per pixel needs 64 bytes.
  if (!texture || texture->width() <= 0 || texture->height() <= 0 ||
      texture->pixels().size() <
          static_cast<size_t>(texture->width()) * texture->height() * texture->bytesPerPixel()) {
    return white_;
  }
  auto found = entries_.find(texture.get());
  // An expired entry at this address belonged to a texture that died; this is a new one.
  if (found != entries_.end() && found->second.texture.expired()) {
    glDeleteTextures(1, &found->second.id);
    entries_.erase(found);
    found = entries_.end();
  }
  if (found == entries_.end()) {
    found = entries_.emplace(texture.get(), Entry{texture, NewTexture(), 0}).first;
  }
  Entry& entry = found->second;
  if (entry.revision != texture->revision()) {
    Upload(*texture, entry.id);
    entry.revision = texture->revision();
  }
  // The texture is bound only if it was just created or uploaded, so callers must bind the
  // returned name themselves.
  return entry.id;
}

void GlTextureCache::Prune() {
  std::erase_if(entries_, [](const auto& pair) {
    if (!pair.second.texture.expired()) return false;
    // Erasing the entry does not release the GL texture, so it is deleted first.
    glDeleteTextures(1, &pair.second.id);
    return true;
  });
}

void GlTextureCache::Upload(const Texture& texture, GLuint id) {
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows are tightly packed. With GL's default alignment of 4, a row of three one-byte pixels
  // would be read as four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (texture.format() == Texture::Format::Alpha8 && GlPlatform::kTextureSwizzle) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
    // Sampled as white with the stored byte as alpha.
    const std::array<GLint, 4> whiteWithAlpha{GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteWithAlpha.data());
  } else if (texture.format() == Texture::Format::Alpha8) {
    const std::vector<std::uint8_t> rgba = WhiteWithAlpha(texture.pixels());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
  }
  // The minifying filter samples mipmaps, so they are rebuilt after each upload to match the new
  // base level.
  glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
