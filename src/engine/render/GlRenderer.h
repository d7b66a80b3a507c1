#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/GlMeshCache.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/RenderDevice.h"

namespace engine {

// Draws frames with OpenGL 3.3 core into the current context's back buffer: per camera the
// clear or sky gradient, opaque items with depth writes, transparent items blended without,
// then the UI lists blended and clipped, with no depth test.
class GlRenderer : public RenderDevice {
 public:
  // Needs a current OpenGL 3.3 core context; null, with a log line, when its shaders do not
  // build.
  static std::unique_ptr<GlRenderer> Create();
  ~GlRenderer() override;

  void Draw(const RenderFrame& frame) override;
  bool Screenshot(const std::filesystem::path& file) override;

 private:
  struct SceneUniforms {
    GLint model, viewProjection, normalMatrix, uvRect, texture, color, lit;
    GLint lightDirection, lightColor, ambient, fog, fogColor, fogRange, cameraPosition;
  };
  struct ScreenUniforms {
    GLint screenSize, texture;
  };

  GlRenderer(std::unique_ptr<GlProgram> scene, std::unique_ptr<GlProgram> screen);

  void ClearView(const CameraView& view);
  void DrawView(const CameraView& view, const SceneLighting& lighting);
  void DrawMesh(const DrawItem& item);
  // Uploads the view's particle corners, with indices for at least as many quads.
  void UploadParticles(const std::vector<ParticleVertex>& vertices);
  void DrawParticles(const DrawItem& item);
  // Sets the per-item uniforms shared by meshes and particles.
  void SetItemUniforms(const DrawItem& item);
  void DrawUi(const std::vector<const UiDrawList*>& lists);
  // Screen-pixel triangles, drawn blended, one run per command.
  void DrawScreenGeometry(const UiDrawList& list);
  static bool IsValid(const UiDrawList& list);

  std::unique_ptr<GlProgram> sceneProgram_;
  std::unique_ptr<GlProgram> screenProgram_;
  SceneUniforms scene_{};
  ScreenUniforms screen_{};
  GlMeshCache meshes_;
  GlTextureCache textures_;
  GLuint screenVertexArray_ = 0;
  GLuint screenVertexBuffer_ = 0;
  GLuint screenIndexBuffer_ = 0;
  GLuint particleVertexArray_ = 0;
  GLuint particleVertexBuffer_ = 0;
  GLuint particleIndexBuffer_ = 0;
  std::uint32_t particleIndexQuads_ = 0;
  UiDrawList sky_;
  glm::ivec2 size_{0};
  bool reportedInvalidUi_ = false;
};

}  // namespace engine
