/*
 * Keeps one GPU copy per mesh, looked up by the mesh's address. Get uploads a mesh the first time
 * it is asked for, and later calls return the same copy without looking at the mesh data again.
 * Entries hold only weak pointers, so the cache does not keep a mesh alive; copies of dead meshes
 * are freed by Prune, or by Get when their address is used again.
 */
#include "engine/render/GlMeshCache.h"

#include <cstddef>

namespace engine {

// Deletes GL objects, so the GL context must still be current when the cache is destroyed.
GlMeshCache::~GlMeshCache() {
  for (const auto& [key, entry] : entries_) Free(entry.gl);
}

// The mesh must not be null. The returned reference survives later insertions, as unordered_map
// does not move its elements, but ends when Prune or Get erases the entry.
const GlMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  auto found = entries_.find(mesh.get());
  // An expired entry at this address belonged to a mesh that died; this is a new one.
  if (found != entries_.end() && found->second.mesh.expired()) {
    Free(found->second.gl);
    entries_.erase(found);
    found = entries_.end();
  }
  if (found == entries_.end()) {
    found = entries_.emplace(mesh.get(), Entry{mesh, Upload(*mesh)}).first;
  }
  return found->second.gl;
}

void GlMeshCache::Prune() {
  std::erase_if(entries_, [](const auto& pair) {
    if (!pair.second.mesh.expired()) return false;
    Free(pair.second.gl);
    return true;
  });
}

GlMesh GlMeshCache::Upload(const Mesh& mesh) {
  GlMesh gl;
  gl.indexCount = static_cast<GLsizei>(mesh.triangles().size());
  glGenVertexArrays(1, &gl.vertexArray);
  // Bound before the rest because the vertex array records the index buffer and attribute layout
  // set while it is bound.
  glBindVertexArray(gl.vertexArray);
  glGenBuffers(1, &gl.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(MeshVertex)),
               mesh.vertices().data(), GL_STATIC_DRAW);
  glGenBuffers(1, &gl.indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
               mesh.triangles().data(), GL_STATIC_DRAW);
  // Vertices are interleaved, so every attribute steps by a whole MeshVertex. Shaders must read
  // position, normal and uv from locations 0, 1 and 2.
  constexpr GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
  // Unbound so that a later index buffer binding does not change this mesh's vertex array.
  glBindVertexArray(0);
  return gl;
}

void GlMeshCache::Free(const GlMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vertexArray);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
}

}  // namespace engine
