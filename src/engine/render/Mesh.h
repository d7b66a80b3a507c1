#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

// One corner of a mesh triangle. Texture coordinate v = 0 is the top row of a texture.
struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

// Immutable triangles for the renderer. Seen from outside, a front face's corners run
// clockwise (in the world's left-handed axes), so cross(b - a, c - a) points outwards.
class Mesh {
 public:
  Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> triangles);

  const std::string& name() const { return name_; }
  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  // Three vertex indices per triangle.
  const std::vector<std::uint32_t>& triangles() const { return triangles_; }
  const Bounds& bounds() const { return bounds_; }

 private:
  std::string name_;
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> triangles_;
  Bounds bounds_;
};

}  // namespace engine
