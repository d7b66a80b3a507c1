#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or plain colour without one) stretched over its rectangle, whole or filled in part.
class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Filled = 1, Sliced = 2 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  // Part shown when filled, 0 to 1.
  float fillAmount = 1;
  // Direction of a radial fill.
  bool fillClockwise = true;
  // Shrinks the drawn area to the sprite's proportions, about the pivot.
  bool preserveAspect = false;
  // Sliced: sprite pixels at each edge drawn unstretched (corners keep their shape), and the
  // canvas units they cover.
  float slice = 0;
  float sliceSize = 0;

  template <class F>
  void Fields(F& f) {
    Graphic::Fields(f);
    f("sprite", sprite);
    // "type" names the component in prefabs.
    f("imageType", type);
    f("fillMethod", fillMethod);
    f("fillOrigin", fillOrigin);
    f("fillAmount", fillAmount);
    f("fillClockwise", fillClockwise);
    f("preserveAspect", preserveAspect);
    f("slice", slice);
    f("sliceSize", sliceSize);
  }

  std::shared_ptr<Texture> mainTexture() const override {
    return sprite ? sprite->texture() : nullptr;
  }
  void OnPopulateMesh(VertexHelper& mesh) override;

 protected:
  std::size_t MeshStateHash() const override;

 private:
  // The area drawn in: the rectangle, fitted to the sprite when preserving its aspect.
  Rect DrawingRect() const;
  // The same area, as texture coordinates: lower left (x, y), upper right (z, w).
  glm::vec4 UvRect() const;
  void AddLinearFill(VertexHelper& mesh, const Rect& area, const glm::vec4& uv) const;
  void AddRadialFill(VertexHelper& mesh, const Rect& area, const glm::vec4& uv) const;
  // Nine quads: corners at their own size, edges stretched along, the middle both ways.
  void AddSliced(VertexHelper& mesh, const Rect& area, const glm::vec4& uv) const;
};

}  // namespace engine
