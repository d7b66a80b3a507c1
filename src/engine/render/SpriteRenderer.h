#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite as a quad in the scene, facing the object's -Z axis; transparent by default.
class SpriteRenderer : public Renderer {
 public:
  // World units per sprite pixel are 1 / kPixelsPerUnit.
  static constexpr float kPixelsPerUnit = 100.0f;

  std::shared_ptr<Sprite> sprite;
  // Tints the sprite, times the material colour.
  glm::vec4 color{1.0f};

  template <class F>
  void Fields(F& f) {
    Renderer::Fields(f);
    f("sprite", sprite);
    f("color", color);
  }

  Bounds localBounds() const override;
  bool Fill(DrawItem& item) const override;

 protected:
  const std::shared_ptr<Material>& defaultMaterial() const override {
    return Material::DefaultSprite();
  }

 private:
  // The unit quad placed over the sprite: scaled to its size, moved by its pivot.
  glm::mat4 QuadMatrix() const;
};

}  // namespace engine
