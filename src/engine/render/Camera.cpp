#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/assets/ComponentRegistry.h"

REGISTER_COMPONENT_AS(engine::Camera, "Camera");

namespace engine {

namespace {
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::~Camera() {
  std::erase(EnabledCameras(), this);
}

Camera* Camera::main() {
  return EnabledCameras().empty() ? nullptr : EnabledCameras().front();
}

void Camera::OnEnable() {
  EnabledCameras().push_back(this);
}
void Camera::OnDisable() {
  std::erase(EnabledCameras(), this);
}

}  // namespace engine
