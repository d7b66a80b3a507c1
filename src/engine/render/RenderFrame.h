#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particle.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class Component;

// One mesh, or one particle system's quads, to draw with one material's settings.
struct DrawItem {
  // The renderer or particle system it comes from.
  const Component* source = nullptr;
  // Null for particles.
  std::shared_ptr<const Mesh> mesh;
  // Particles: quads [firstQuad, firstQuad + quadCount) of the view's particle vertices.
  std::uint32_t firstQuad = 0;
  std::uint32_t quadCount = 0;
  std::shared_ptr<Texture> texture;
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  // Part of the texture the mesh's 0..1 coordinates map to: u0, v0, u1, v1.
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  bool lit = true;
  bool transparent = false;
  // Distance the draw order sorts by (see Camera::TransparencySortMode).
  float sortDistance = 0.0f;
};

// Light, ambient and fog of the scene.
struct SceneLighting {
  bool hasLight = false;
  // The way the light travels, in world space.
  glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
  glm::vec3 lightColor{1.0f};
  glm::vec3 ambient{0.4f};
  bool fog = false;
  glm::vec3 fogColor{0.8f};
  float fogStart = 0.0f;
  float fogEnd = 1.0f;
};

// What one camera sees: opaque items front to back, then transparent ones back to front.
struct CameraView {
  const Camera* camera = nullptr;
  Camera::ClearFlags clearFlags = Camera::ClearFlags::Skybox;
  glm::vec4 backgroundColor{0.0f};
  glm::vec4 skyTopColor{0.0f};
  glm::vec4 skyHorizonColor{0.0f};
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;
  // Four camera-facing corners per live particle, for the particle items.
  std::vector<ParticleVertex> particleVertices;
};

// Everything one frame draws, in drawing order: the cameras' views, then the UI canvases.
struct RenderFrame {
  glm::ivec2 screenSize{1, 1};
  SceneLighting lighting;
  std::vector<CameraView> views;
  // In ascending sorting order (submission order among equals).
  std::vector<const UiDrawList*> ui;
};

}  // namespace engine
