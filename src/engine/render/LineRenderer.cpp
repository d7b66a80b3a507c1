/*
 * Builds a ribbon mesh from the points and hands it to the renderer as a DrawItem. The position
 * setters drop the cached mesh, and RibbonMesh rebuilds it on demand for both localBounds and
 * Fill.
 */
#include "engine/render/LineRenderer.h"

#include <glm/gtc/epsilon.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"

REGISTER_COMPONENT_AS(engine::LineRenderer, "LineRenderer");

namespace engine {

namespace {

// A side direction across `tangent` within the plane that faces `facing`.
glm::vec3 SideOf(const glm::vec3& tangent, const glm::vec3& facing) {
  // The cross product vanishes when the points coincide or the line runs along the facing axis. A
  // zero side then pinches the ribbon to no width instead of dividing by zero.
  const glm::vec3 side = glm::cross(facing, tangent);
  const float length = glm::length(side);
  return length > 1e-6f ? side / length : glm::vec3(0.0f);
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<size_t>(std::max(count, 0)), glm::vec3(0.0f));
  ribbon_.reset();
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<size_t>(index)] = position;
  ribbon_.reset();
}

void LineRenderer::SetPositions(std::vector<glm::vec3> positions) {
  positions_ = std::move(positions);
  ribbon_.reset();
}

glm::vec3 LineRenderer::FacingAxis() const {
  return useWorldSpace ? glm::normalize(transform()->forward()) : glm::vec3(0, 0, 1);
}

std::shared_ptr<const Mesh> LineRenderer::RibbonMesh() const {
  if (positions_.size() < 2) return nullptr;
  const glm::vec3 facing = FacingAxis();
  // The tolerance keeps rounding noise in the transform from forcing a rebuild. The facing is
  // stored first because BuildRibbon reads it.
  if (!ribbon_ || !glm::all(glm::epsilonEqual(facing, ribbonFacing_, 1e-5f))) {
    ribbonFacing_ = facing;
    ribbon_ = BuildRibbon();
  }
  return ribbon_;
}

std::shared_ptr<const Mesh> LineRenderer::BuildRibbon() const {
  const size_t count = positions_.size();
  std::vector<MeshVertex> vertices;
  vertices.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // Runs from the previous point to the next, which averages the direction at corners; the end
    // points use their single neighbour.
    const glm::vec3 tangent =
        positions_[std::min(i + 1, count - 1)] - positions_[i > 0 ? i - 1 : 0];
    // Needs at least two points, which RibbonMesh ensures. Progress goes by index, not distance:
    // point 1 of 5 is at 0.25, so widths 0.1 to 0.3 give 0.15 there.
    const float along = static_cast<float>(i) / static_cast<float>(count - 1);
    const float halfWidth = 0.5f * (startWidth + (endWidth - startWidth) * along);
    const glm::vec3 side = SideOf(tangent, ribbonFacing_) * halfWidth;
    vertices.push_back({positions_[i] - side, -ribbonFacing_, {along, 1.0f}});
    vertices.push_back({positions_[i] + side, -ribbonFacing_, {along, 0.0f}});
  }
  std::vector<std::uint32_t> triangles;
  triangles.reserve((count - 1) * 12);
  for (std::uint32_t i = 0; i + 1 < count; ++i) {
    // Points i and i + 1 own vertices a, b and c, d; segment 1 uses 2 to 5.
    const std::uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
    // Both faces, so the ribbon shows from either side.
    triangles.insert(triangles.end(), {a, b, c, b, d, c, a, c, b, b, c, d});
  }
  return std::make_shared<Mesh>("Line", std::move(vertices), std::move(triangles));
}

Bounds LineRenderer::localBounds() const {
  const auto mesh = RibbonMesh();
  if (!mesh) return {};
  // World-space points are brought back into the object's space, as callers expect local bounds.
  return useWorldSpace ? mesh->bounds().Transformed(transform()->worldToLocalMatrix())
                       : mesh->bounds();
}

bool LineRenderer::Fill(DrawItem& item) const {
  auto mesh = RibbonMesh();
  if (!mesh) return false;
  FillMaterial(item);
  item.mesh = std::move(mesh);
  // World-space points are already placed, so the object's transform must not move them again.
  item.model = useWorldSpace ? glm::mat4(1.0f) : transform()->localToWorldMatrix();
  item.color *= color;
  return true;
}

}  // namespace engine
