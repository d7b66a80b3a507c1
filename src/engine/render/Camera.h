#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// The eye of a view. The first enabled camera is the main camera; every enabled camera draws,
// in ascending `depth`. View and projection follow the OpenGL convention: camera space looks
// down its -Z axis (the world's left-handed +Z forward is mirrored), clip space is [-1, 1].
class Camera : public Component {
 public:
  // What is drawn before the scene: a vertical sky gradient, a solid colour, or only a fresh
  // depth buffer (drawing over the cameras before this one), or nothing cleared at all.
  enum class ClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
  // How transparent objects are ordered: by distance to the camera (Default, Perspective) or by
  // depth along the camera's forward axis (Orthographic).
  enum class TransparencySortMode { Default = 0, Perspective = 1, Orthographic = 2 };

  ~Camera() override;
  static Camera* main();
  // Fills `cameras` with the enabled cameras in ascending depth (ties in order of enabling).
  static void GetAllCameras(std::vector<Camera*>& cameras);

  // Raised for every enabled camera just before it draws (also headless), so components may
  // replace its projection matrix for this frame. The App's render module keeps the handlers.
  static Event<Camera&>& OnPreRender();

  // Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  ClearFlags clearFlags = ClearFlags::Skybox;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  glm::vec4 skyTopColor{0.35f, 0.55f, 0.85f, 1.0f};
  glm::vec4 skyHorizonColor{0.85f, 0.90f, 0.97f, 1.0f};
  TransparencySortMode transparencySortMode = TransparencySortMode::Default;

  template <class F>
  void Fields(F& f) {
    f("fieldOfView", fieldOfView);
    f("nearClipPlane", nearClipPlane);
    f("farClipPlane", farClipPlane);
    f("depth", depth);
    f("clearFlags", clearFlags);
    f("backgroundColor", backgroundColor);
    f("skyTopColor", skyTopColor);
    f("skyHorizonColor", skyHorizonColor);
    f("transparencySortMode", transparencySortMode);
  }

  // Width over height: the screen's unless set.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }
  // Screen size in pixels (cameras draw on the whole screen).
  glm::vec2 pixelSize() const;

  // World to camera space (OpenGL convention, see above).
  glm::mat4 worldToCameraMatrix() const;
  // The replaced matrix when one was set, else a perspective one from the fields.
  glm::mat4 projectionMatrix() const;
  void SetProjectionMatrix(const glm::mat4& projection) { customProjection_ = projection; }
  void ResetProjectionMatrix() { customProjection_.reset(); }

  // Screen pixels (origin at the lower left) and, in z, the distance in front of the camera.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The inverse: the world point at screen x, y and z units in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<float> aspect_;
  std::optional<glm::mat4> customProjection_;
};

}  // namespace engine
