#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

namespace engine {

// The GPU copies of the textures drawn: uploaded on first use and again after each edit,
// freed once a texture is gone. Rows go up as stored, so v = 0 is a texture's top row.
class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // The texture's GL name; plain white for none.
  GLuint Get(const std::shared_ptr<Texture>& texture);
  void Prune();

 private:
  struct Entry {
    std::weak_ptr<Texture> texture;
    GLuint id = 0;
    std::uint32_t revision = 0;
  };
  static void Upload(const Texture& texture, GLuint id);

  std::unordered_map<const Texture*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace engine
