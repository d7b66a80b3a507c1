#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Base of the components that draw something in the 3D scene with a material.
class Renderer : public Component {
 public:
  ~Renderer() override;
  // Enabled renderers on active objects, in order of enabling.
  static const std::vector<Renderer*>& enabledRenderers();

  // The material as assigned, possibly shared with other renderers.
  const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: on first access a copy of the shared one (or of the default),
  // which from then on is also what sharedMaterial returns; changing it changes this renderer
  // only.
  const std::shared_ptr<Material>& material();
  // Makes `material` this renderer's own, without copying it.
  void SetMaterial(std::shared_ptr<Material> material);
  // The material drawn: the assigned one, else the renderer type's default.
  const Material& drawnMaterial() const;

  // The box around what is drawn, in world space.
  Bounds bounds() const { return localBounds().Transformed(transform()->localToWorldMatrix()); }
  // The same in the object's own space.
  virtual Bounds localBounds() const = 0;
  // Fills what to draw this frame, apart from the sort distance; false when there is nothing.
  virtual bool Fill(DrawItem& item) const = 0;

  template <class F>
  void Fields(F& f) {
    f("material", sharedMaterial_);
  }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual const std::shared_ptr<Material>& defaultMaterial() const {
    return Material::DefaultLit();
  }
  // Material settings into `item`: colour, texture, lighting and blending.
  void FillMaterial(DrawItem& item) const;

 private:
  std::shared_ptr<Material> sharedMaterial_;
  bool ownsMaterial_ = false;
};

}  // namespace engine
