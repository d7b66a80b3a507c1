/*
 * Turns the enabled cameras, renderers and particle systems, the main light and the queued UI
 * lists into one RenderFrame. Build computes the lighting once for the whole frame, then fills one
 * view per camera. BuildView copies the camera's settings, culls renderers against its frustum,
 * adds the particle quads and sorts both item lists by distance, so sorting must come after
 * everything has been added. The frame's vectors are refilled in place to reuse their storage.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <array>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The six planes of a view's frustum (normals inwards) from its view-projection matrix.
class Frustum {
 public:
  // A point is inside when -w <= x, y, z <= w in clip space, so each plane is the w row plus or
  // minus an axis row. The planes are not normalized, which is enough for a sign test but not for
  // measuring distances.
  explicit Frustum(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
      planes_[axis * 2] = rows[3] + rows[axis];
      planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
  }

  // `reach` is the box's half size projected on the plane's normal, so a box is rejected only when
  // it lies wholly behind one plane. The test is conservative: a box outside near a frustum corner
  // can still pass, but a visible one is not dropped.
  bool Overlaps(const Bounds& box) const {
    for (const glm::vec4& plane : planes_) {
      const glm::vec3 normal(plane);
      const float reach = glm::dot(box.extents, glm::abs(normal));
      if (glm::dot(normal, box.center) + plane.w < -reach) return false;
    }
    return true;
  }

 private:
  std::array<glm::vec4, 6> planes_;
};

float SortDistance(const Camera& camera, const glm::vec3& eye, const glm::vec3& forward,
                   const glm::vec3& center) {
  if (camera.transparencySortMode == Camera::TransparencySortMode::Orthographic) {
    return glm::dot(center - eye, forward);
  }
  return glm::length(center - eye);
}

// Equal distances fall back to the instance id, because std::sort does not keep the order of ties
// and overlapping items could otherwise swap between frames.
bool Nearer(const DrawItem& a, const DrawItem& b) {
  if (a.sortDistance != b.sortDistance) return a.sortDistance < b.sortDistance;
  return a.source->instanceId() < b.source->instanceId();
}

// Particle systems draw blended, unlit, with their material's colour and texture.
void AddParticles(const Camera& camera, const glm::vec3& forward, CameraView& view) {
  const glm::vec3 right = camera.transform()->right();
  const glm::vec3 up = camera.transform()->up();
  for (const ParticleSystem* system : ParticleSystem::enabledSystems()) {
    if (system->particleCount() == 0) continue;
    // All systems of a view share one vertex array, four vertices to a quad. With 8 vertices
    // before and 20 after AppendQuads, the item gets firstQuad 2 and quadCount 3.
    const auto firstVertex = static_cast<std::uint32_t>(view.particleVertices.size());
    system->AppendQuads(right, up, view.particleVertices);
    const Material& material = system->material ? *system->material : *Material::DefaultSprite();
    DrawItem item;
    item.source = system;
    item.firstQuad = firstVertex / 4;
    item.quadCount = static_cast<std::uint32_t>(view.particleVertices.size()) / 4 - item.firstQuad;
    item.texture = material.mainTexture;
    item.color = material.color;
    // Particle corners count v upwards; textures count it from the top row.
    item.uvRect = {0.0f, 1.0f, 1.0f, 0.0f};
    item.lit = false;
    item.transparent = true;
    // The whole system sorts as one item by its simulation origin; its quads are not ordered
    // against other objects one by one.
    const glm::vec3 origin(system->simulationToWorld()[3]);
    item.sortDistance = SortDistance(camera, view.position, forward, origin);
    view.transparent.push_back(std::move(item));
  }
}

}  // namespace

void FrameBuilder::Build(RenderFrame& frame) {
  // At least one pixel each way, since the screen shader divides positions by this size.
  frame.screenSize = {std::max(1, Input::screenWidth()), std::max(1, Input::screenHeight())};
  frame.lighting = Lighting();
  Camera::GetAllCameras(cameras_);
  frame.views.resize(cameras_.size());
  for (size_t i = 0; i < cameras_.size(); ++i) BuildView(*cameras_[i], frame.views[i]);

  frame.ui = RenderQueue::uiLists();
  // Stable, so lists with the same sortingOrder stay in the order they were queued.
  std::stable_sort(frame.ui.begin(), frame.ui.end(), [](const UiDrawList* a, const UiDrawList* b) {
    return a->sortingOrder < b->sortingOrder;
  });
}

void FrameBuilder::BuildView(const Camera& camera, CameraView& view) {
  view.camera = &camera;
  view.clearFlags = camera.clearFlags;
  view.backgroundColor = camera.backgroundColor;
  view.skyTopColor = camera.skyTopColor;
  view.skyHorizonColor = camera.skyHorizonColor;
  view.view = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix();
  view.position = camera.transform()->position();
  view.opaque.clear();
  view.transparent.clear();
  view.particleVertices.clear();

  const Frustum frustum(view.projection * view.view);
  const glm::vec3 forward = camera.transform()->forward();
  DrawItem item;
  for (const Renderer* renderer : Renderer::enabledRenderers()) {
    // Starts afresh for each renderer, as the previous item may have been moved from or only
    // partly filled.
    item = DrawItem();
    if (!renderer->Fill(item)) continue;
    // A renderer whose Fill returns true must have set the mesh, which is dereferenced here
    // without a check.
    const Bounds box = item.mesh->bounds().Transformed(item.model);
    if (!frustum.Overlaps(box)) continue;
    item.sortDistance = SortDistance(camera, view.position, forward, box.center);
    (item.transparent ? view.transparent : view.opaque).push_back(std::move(item));
  }
  AddParticles(camera, forward, view);
  std::sort(view.opaque.begin(), view.opaque.end(), Nearer);
  // The swapped arguments put the farthest first, which blending needs because nearer items must
  // be laid over what is behind them.
  std::sort(view.transparent.begin(), view.transparent.end(),
            [](const DrawItem& a, const DrawItem& b) { return Nearer(b, a); });
}

SceneLighting FrameBuilder::Lighting() {
  SceneLighting lighting;
  if (const Light* light = Light::main()) {
    lighting.hasLight = true;
    // The main camera decides the light's direction for all views, so a light that follows its yaw
    // does not turn separately for the other cameras.
    const Camera* camera = Camera::main();
    const glm::vec3 viewForward =
        camera ? camera->transform()->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    lighting.lightDirection = glm::normalize(light->direction(viewForward));
    lighting.lightColor = glm::vec3(light->color) * light->intensity;
  }
  const RenderSettings& settings = RenderSettings::active();
  lighting.ambient = glm::vec3(settings.ambientLight);
  lighting.fog = settings.fog;
  lighting.fogColor = glm::vec3(settings.fogColor);
  lighting.fogStart = settings.fogStartDistance;
  lighting.fogEnd = settings.fogEndDistance;
  return lighting;
}

}  // namespace engine
