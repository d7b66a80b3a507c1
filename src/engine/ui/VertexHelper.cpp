/*
 * Appends vertices and the triangle indices that refer to them, turning float colours into bytes
 * on the way.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

namespace {
glm::u8vec4 ToBytes(glm::vec4 color) {
  // Clamping keeps the result within a byte, and rounding takes 0.5 to 128 instead of 127.
  return glm::u8vec4(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void VertexHelper::AddVert(glm::vec2 position, glm::vec4 color, glm::vec2 uv) {
  vertices_.push_back({position, uv, ToBytes(color)});
}

void VertexHelper::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void VertexHelper::AddQuad(const std::array<glm::vec2, 4>& positions, glm::vec4 color,
                           const std::array<glm::vec2, 4>& uvs) {
  // Read before the corners are pushed: with 4 vertices present, the triangles are 4, 5, 6 and 6,
  // 7, 4.
  const std::uint32_t first = currentVertCount();
  const glm::u8vec4 bytes = ToBytes(color);
  for (size_t i = 0; i < 4; ++i) vertices_.push_back({positions[i], uvs[i], bytes});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

}  // namespace engine
