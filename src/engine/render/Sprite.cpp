/*
 * Builds sprites from an image file or a given texture and rectangle, and converts the rectangle
 * from pixels to texture coordinates.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::LoadFromFile(const std::filesystem::path& file) {
  auto texture = Texture::LoadFromFile(file);
  if (!texture) return nullptr;
  const glm::vec4 whole(0.0f, 0.0f, texture->width(), texture->height());
  return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, glm::vec4 rect,
                                       glm::vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  return sprite;
}

glm::vec4 Sprite::uvRect() const {
  // The texture must be set. In a 200 x 100 texture the rectangle (50, 0, 100, 25) gives (0.25,
  // 0.75, 0.75, 1): v starts at the rectangle's top edge.
  const glm::vec2 size(texture_->width(), texture_->height());
  // Texture rows run from the top; sprite rectangles from the bottom.
  return {rect_.x / size.x, 1.0f - (rect_.y + rect_.w) / size.y, (rect_.x + rect_.z) / size.x,
          1.0f - rect_.y / size.y};
}

}  // namespace engine
