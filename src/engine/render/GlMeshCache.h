#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace engine {

// A mesh uploaded to the GPU, ready to bind and draw.
struct GlMesh {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
};

// The GPU copies of the meshes drawn, made on first use and freed once a mesh is gone.
class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  const GlMesh& Get(const std::shared_ptr<const Mesh>& mesh);
  // Frees the copies of meshes that no longer exist.
  void Prune();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    GlMesh gl;
  };
  static GlMesh Upload(const Mesh& mesh);
  static void Free(const GlMesh& mesh);

  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
