/*
 * Keeps the set of enabled renderers and decides which material each one draws with.
 * sharedMaterial_ holds either a shared material or this renderer's own, and ownsMaterial_ tells
 * which. FillMaterial copies the drawn material's settings into a draw item for subclasses to
 * build on.
 */
#include "engine/render/Renderer.h"

#include "engine/core/EnabledSet.h"
#include "engine/core/Transform.h"

namespace engine {

Renderer::~Renderer() {
  EnabledSet<Renderer>::Remove(this);
}

const std::vector<Renderer*>& Renderer::enabledRenderers() {
  return EnabledSet<Renderer>::items();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  sharedMaterial_ = std::move(material);
  ownsMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::material() {
  // Clones once per assignment: later calls return the same copy, until SetSharedMaterial clears
  // the flag.
  if (!ownsMaterial_) {
    sharedMaterial_ = (sharedMaterial_ ? sharedMaterial_ : defaultMaterial())->Clone();
    ownsMaterial_ = true;
  }
  return sharedMaterial_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  sharedMaterial_ = std::move(material);
  // Null leaves the flag false, so material() clones the default next time.
  ownsMaterial_ = sharedMaterial_ != nullptr;
}

const Material& Renderer::drawnMaterial() const {
  return sharedMaterial_ ? *sharedMaterial_ : *defaultMaterial();
}

void Renderer::FillMaterial(DrawItem& item) const {
  const Material& drawn = drawnMaterial();
  item.source = this;
  item.color = drawn.color;
  item.texture = drawn.mainTexture;
  item.lit = drawn.lit();
  item.transparent = drawn.transparent();
}

void Renderer::OnEnable() {
  EnabledSet<Renderer>::Add(this);
}
void Renderer::OnDisable() {
  EnabledSet<Renderer>::Remove(this);
}

}  // namespace engine
