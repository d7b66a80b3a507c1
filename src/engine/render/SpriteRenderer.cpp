/*
 * Draws a sprite by stretching the shared unit quad over it. QuadMatrix serves both the bounds and
 * the drawn model matrix, so the two agree.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/render/PrimitiveMesh.h"

REGISTER_COMPONENT_AS(engine::SpriteRenderer, "SpriteRenderer");

namespace engine {

glm::mat4 SpriteRenderer::QuadMatrix() const {
  const glm::vec2 size = glm::vec2(sprite->rect().z, sprite->rect().w) / kPixelsPerUnit;
  // A 200 x 100 pixel sprite is 2 x 1 units; pivot (0, 0) shifts the quad by (1, 0.5), putting its
  // lower-left corner on the object's origin.
  const glm::vec2 offset = (glm::vec2(0.5f) - sprite->pivot()) * size;
  return glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(offset, 0.0f)),
                    glm::vec3(size, 1.0f));
}

Bounds SpriteRenderer::localBounds() const {
  if (!sprite) return {};
  return PrimitiveMesh::Get(PrimitiveType::Quad)->bounds().Transformed(QuadMatrix());
}

bool SpriteRenderer::Fill(DrawItem& item) const {
  if (!sprite || !sprite->texture()) return false;
  // Comes first: the lines below replace its texture and multiply its colour.
  FillMaterial(item);
  item.mesh = PrimitiveMesh::Get(PrimitiveType::Quad);
  item.model = transform()->localToWorldMatrix() * QuadMatrix();
  item.texture = sprite->texture();
  item.uvRect = sprite->uvRect();
  item.color *= color;
  return true;
}

}  // namespace engine
