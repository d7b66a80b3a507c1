#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace engine {

// The mesh of one UI graphic in its rectangle's local space, filled by OnPopulateMesh.
class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  std::uint32_t currentVertCount() const { return static_cast<std::uint32_t>(vertices_.size()); }
  // Colour components 0..1.
  void AddVert(glm::vec2 position, glm::vec4 color, glm::vec2 uv);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Four corners in order around the quad; two triangles (0, 1, 2) and (2, 3, 0).
  void AddQuad(const std::array<glm::vec2, 4>& positions, glm::vec4 color,
               const std::array<glm::vec2, 4>& uvs);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
