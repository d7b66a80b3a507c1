#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// One vertex of the UI: screen pixels with the origin at the lower left.
struct UiVertex {
  glm::vec2 position;
  glm::vec2 uv;
  glm::u8vec4 color;
};

// A run of triangles drawn with one texture (null: plain white) inside a clip rectangle.
struct UiDrawCommand {
  std::shared_ptr<Texture> texture;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  // x, y, width, height in screen pixels; clip.z < 0 means no clipping.
  glm::vec4 clip{0.0f, 0.0f, -1.0f, -1.0f};
};

// What one canvas draws this frame, in drawing order.
struct UiDrawList {
  int sortingOrder = 0;
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UiDrawCommand> commands;

  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
};

}  // namespace engine
