/*
 * Just before a camera renders, a hook rewrites two scale entries of its projection matrix,
 * leaving the others as they were. The hook is held from OnEnable to OnDisable.
 */
#include "framework/FitToWidthProjection.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT_AS(Brevon::FitToWidthProjection, "FitToWidthProjection");

namespace Brevon {

void FitToWidthProjection::Apply(engine::Camera& camera) {
  // At a field of view of 45 degrees t is 1, so an aspect of 0.5 gives a horizontal scale of 1 and
  // a vertical one of 0.5.
  const float t = std::tan(camera.fieldOfView * glm::pi<float>() / 180.0f);
  glm::mat4 projection = camera.projectionMatrix();
  projection[0][0] = 1.0f / t;
  projection[1][1] = camera.aspect() / t;
  camera.SetProjectionMatrix(projection);
  camera.transparencySortMode = engine::Camera::TransparencySortMode::Orthographic;
}

void FitToWidthProjection::OnEnable() {
  subscription_ = engine::Camera::OnPreRender().Add(
      *this, [this](engine::Camera& camera) { OnPreRender(camera); });
}

void FitToWidthProjection::OnDisable() {
  engine::Camera::OnPreRender().Remove(subscription_);
}

void FitToWidthProjection::OnPreRender(engine::Camera& camera) {
  if (!currCamera) currCamera = GetComponent<engine::Camera>();
  if (!currCamera) {
    SetEnabled(false);
    return;
  }
  // The event is shared by all cameras, so the others must be passed over.
  if (currCamera == &camera) Apply(camera);
}

}  // namespace Brevon
