/*
 * Gives the renderer the bounds and draw data of a mesh object, looking up the MeshFilter on each
 * call so that a replaced mesh takes effect at once.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

REGISTER_COMPONENT_AS(engine::MeshRenderer, "MeshRenderer");

namespace engine {

Bounds MeshRenderer::localBounds() const {
  const auto* filter = GetComponent<MeshFilter>();
  return filter && filter->mesh ? filter->mesh->bounds() : Bounds{};
}

bool MeshRenderer::Fill(DrawItem& item) const {
  const auto* filter = GetComponent<MeshFilter>();
  // Checked before item is touched, so a false result leaves it unchanged.
  if (!filter || !filter->mesh) return false;
  FillMaterial(item);
  item.mesh = filter->mesh;
  item.model = transform()->localToWorldMatrix();
  return true;
}

}  // namespace engine
