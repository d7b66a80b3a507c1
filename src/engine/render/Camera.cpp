/*
 * Tracks the enabled cameras and converts points between world and screen. OnEnable and OnDisable
 * maintain the shared set that main and GetAllCameras read. The matrices are computed on each call
 * from the transform, the fields and any override, so a change takes effect at the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/EnabledSet.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

REGISTER_COMPONENT_AS(engine::Camera, "Camera");

namespace engine {

namespace {

// Mirrors the world's left-handed +Z forward into OpenGL's -Z forward.
const glm::mat4 kFlipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));

}  // namespace

using EnabledCameras = EnabledSet<Camera>;

// Covers a camera destroyed while still enabled; removing one that is no longer in the set does
// nothing.
Camera::~Camera() {
  EnabledCameras::Remove(this);
}

Event<Camera&>& Camera::OnPreRender() {
  return App::Get().Module<RenderSystem>().onPreRender;
}

Camera* Camera::main() {
  return EnabledCameras::first();
}

void Camera::GetAllCameras(std::vector<Camera*>& cameras) {
  // Sorts a copy, since main depends on the set staying in order of enabling.
  cameras = EnabledCameras::items();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void Camera::OnEnable() {
  EnabledCameras::Add(this);
}
void Camera::OnDisable() {
  EnabledCameras::Remove(this);
}

glm::vec2 Camera::pixelSize() const {
  // At least one pixel each way, so a screen of size zero cannot make aspect or the screen
  // conversions divide by zero.
  return {std::max(1, Input::screenWidth()), std::max(1, Input::screenHeight())};
}

float Camera::aspect() const {
  if (aspect_) return *aspect_;
  const glm::vec2 size = pixelSize();
  return size.x / size.y;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform* eye = transform();
  // The transform's scale is left out, so a scaled object does not stretch the view.
  const glm::mat4 cameraToWorld =
      glm::translate(glm::mat4(1.0f), eye->position()) * glm::mat4_cast(eye->rotation());
  return kFlipZ * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
  // A replaced matrix is used as it is; the field of view, clip planes and aspect then have no
  // effect.
  if (customProjection_) return *customProjection_;
  return glm::perspectiveRH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix() * view;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Moves x and y from [-1, 1] to pixels: 0 on a screen 1920 wide gives 960. Camera space looks
  // down -Z, so a point 5 units ahead has view.z = -5 and returns 5.
  return {(ndc + 1.0f) * 0.5f * pixelSize(), -view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const glm::mat4 projection = projectionMatrix();
  // Projects a point on the camera's axis at the wanted distance to learn its clip-space depth,
  // which is then combined with the pixel's own x and y.
  const glm::vec4 depthClip = projection * glm::vec4(0.0f, 0.0f, -screen.z, 1.0f);
  const glm::vec2 ndc = glm::vec2(screen) / pixelSize() * 2.0f - 1.0f;
  const glm::vec4 clip(ndc, depthClip.z / depthClip.w, 1.0f);
  const glm::vec4 world = glm::inverse(projection * worldToCameraMatrix()) * clip;
  // The inverse projection leaves a w other than 1; dividing by it gives the actual point.
  return glm::vec3(world) / world.w;
}

}  // namespace engine
