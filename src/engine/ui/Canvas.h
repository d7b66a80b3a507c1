#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/UiDrawList.h"

namespace engine {

// The root of a UI tree drawn over the scene. Every frame it lays out its tree and hands one
// draw list to the renderer. Both screen-space modes map the canvas's world space to screen
// pixels (origin at the lower left) and draw after the 3D scene; in camera mode `worldCamera`
// is the event camera. A world-space canvas is laid out but neither drawn nor hit.
// A canvas under another canvas draws into its parent's list, or into its own list with its
// own sorting order when it overrides sorting; a disabled nested canvas hides its subtree.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  // How a screen of another shape than the reference scales the canvas: by blending the width
  // and height ratios, or by the smaller one, so the whole reference area stays in sight and
  // the canvas grows along the other side.
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1 };

  Canvas() : Component(false) {}
  ~Canvas() override;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  // Canvases of higher order are drawn over, and hit before, those of lower order.
  int sortingOrder = 0;
  // A nested canvas with its own sorting order.
  bool overrideSorting = false;
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution{720.0f, 1280.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // With MatchWidthOrHeight: 0 scales by the width ratio, 1 by the height ratio, between blends the
  // two.
  float matchWidthOrHeight = 0.5f;
  // Screen pixels per canvas unit: as authored with a constant pixel size, else computed from
  // the screen at each layout. Nested canvases take their root's.
  float scaleFactor = 1;

  template <class F>
  void Fields(F& f) {
    f("renderMode", renderMode);
    f("worldCamera", worldCamera);
    f("sortingOrder", sortingOrder);
    f("overrideSorting", overrideSorting);
    f("uiScaleMode", uiScaleMode);
    f("referenceResolution", referenceResolution);
    f("screenMatchMode", screenMatchMode);
    f("matchWidthOrHeight", matchWidthOrHeight);
    f("scaleFactor", scaleFactor);
  }

  // No enabled canvas above it.
  bool isRootCanvas() const;
  // Screen-space, camera mode with a camera: its camera; else null.
  Camera* eventCamera() const;

  // What it drew at the last layout, screen pixels; built now when the last frame was not drawn.
  const UiDrawList& drawList() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasBuilder;

  // A root canvas covers the screen: scale, size in units and centre follow the screen.
  void DriveRootRect();
  // Screen pixels per unit for a screen `ratio` times the reference resolution on each side.
  float ScreenScale(glm::vec2 ratio) const;

  UiDrawList drawList_;
};

}  // namespace engine
