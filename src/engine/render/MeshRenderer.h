#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object with its material.
class MeshRenderer : public Renderer {
 public:
  Bounds localBounds() const override;
  bool Fill(DrawItem& item) const override;

  template <class F>
  void Fields(F& f) {
    Renderer::Fields(f);
  }
};

}  // namespace engine
