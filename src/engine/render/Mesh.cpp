/*
 * Takes over a mesh's vertex and index data and computes once the box that encloses its vertex
 * positions.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> triangles)
    : name_(std::move(name)), vertices_(std::move(vertices)), triangles_(std::move(triangles)) {
  // Without vertices front() would be undefined, so bounds_ keeps its default.
  if (vertices_.empty()) return;
  glm::vec3 low = vertices_.front().position;
  glm::vec3 high = low;
  for (const MeshVertex& vertex : vertices_) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  bounds_ = Bounds::FromMinMax(low, high);
}

}  // namespace engine
