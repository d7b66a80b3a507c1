#pragma once

#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture (in pixels, origin at the bottom left) with its pivot.
class Sprite : public Asset {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions{".png"};
  // The whole image as one sprite.
  static std::shared_ptr<Sprite> LoadFromFile(const std::filesystem::path& file);
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, glm::vec4 rect,
                                        glm::vec2 pivot = {0.5f, 0.5f});

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // x, y, width, height in pixels.
  const glm::vec4& rect() const { return rect_; }
  const glm::vec2& pivot() const { return pivot_; }
  // Texture coordinates of the lower-left and upper-right corners.
  glm::vec4 uvRect() const;

 private:
  std::shared_ptr<Texture> texture_;
  glm::vec4 rect_{0.0f};
  glm::vec2 pivot_{0.5f};
};

}  // namespace engine
