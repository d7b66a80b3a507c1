#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a ribbon through its points, flat across the object's Z axis, with a width that runs
// from startWidth at the first point to endWidth at the last; unlit and transparent by default.
class LineRenderer : public Renderer {
 public:
  // Points in world space when true, else in the object's own space.
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  // Tints the line, times the material colour.
  glm::vec4 color{1.0f};

  template <class F>
  void Fields(F& f) {
    Renderer::Fields(f);
    f("positions", positions_);
    f("useWorldSpace", useWorldSpace);
    f("startWidth", startWidth);
    f("endWidth", endWidth);
    f("color", color);
  }

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points start at the origin; points past the count are dropped.
  void SetPositionCount(int count);
  // Out-of-range indices read the origin and write nothing.
  glm::vec3 GetPosition(int index) const;
  void SetPosition(int index, const glm::vec3& position);
  void SetPositions(std::vector<glm::vec3> positions);
  const std::vector<glm::vec3>& positions() const { return positions_; }

  Bounds localBounds() const override;
  bool Fill(DrawItem& item) const override;

 protected:
  const std::shared_ptr<Material>& defaultMaterial() const override {
    return Material::DefaultSprite();
  }

 private:
  // The ribbon in the points' own space; null with fewer than two points.
  std::shared_ptr<const Mesh> RibbonMesh() const;
  std::shared_ptr<const Mesh> BuildRibbon() const;
  // The axis the ribbon faces, in the points' space.
  glm::vec3 FacingAxis() const;

  std::vector<glm::vec3> positions_;
  mutable std::shared_ptr<const Mesh> ribbon_;
  mutable glm::vec3 ribbonFacing_{0.0f};
};

}  // namespace engine
