/*
 * Registers an enabled canvas with the App's CanvasUpdater and fits a root canvas's rectangle to
 * the screen. The updater runs the layout that fills the draw list, and reading the list first
 * makes it build meshes the last render left out. Where no updater exists, registration is
 * skipped.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/App.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasUpdater.h"

REGISTER_COMPONENT_AS(engine::Canvas, "Canvas");

namespace engine {

namespace {
// Null without an App or its updater, so each caller checks, the destructor included.
CanvasUpdater* Updater() {
  return App::Exists() ? App::Get().GetModule<CanvasUpdater>() : nullptr;
}
}  // namespace

Canvas::~Canvas() {
  if (auto* updater = Updater()) updater->Remove(this);
}

// The walk starts at the parent, so the canvas's own enabled state plays no part.
bool Canvas::isRootCanvas() const {
  for (const Transform* node = transform()->parent(); node; node = node->parent()) {
    if (const Canvas* above = node->gameObject()->GetComponent<Canvas>(); above && above->enabled())
      return false;
  }
  return true;
}

const UiDrawList& Canvas::drawList() const {
  if (auto* updater = Updater()) updater->BuildLeftOutMeshes();
  return drawList_;
}

Camera* Canvas::eventCamera() const {
  return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
}

void Canvas::OnEnable() {
  // Sizes the root at once, before any layout pass has reached it.
  if (isRootCanvas()) DriveRootRect();
  if (auto* updater = Updater()) updater->Add(this);
}

void Canvas::OnDisable() {
  if (auto* updater = Updater()) updater->Remove(this);
}

float Canvas::ScreenScale(glm::vec2 ratio) const {
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
  const float match = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blends in log space so that opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a
  // plain average gives 1.25.
  return std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), match));
}

void Canvas::DriveRootRect() {
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (!rect || renderMode == RenderMode::WorldSpace) return;
  // At least one pixel a side keeps the ratios positive for the logarithms.
  const glm::vec2 screen(std::max(1, Input::screenWidth()), std::max(1, Input::screenHeight()));
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    const glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1.0f));
    scaleFactor = ScreenScale(screen / reference);
  }
  // The size below is divided by this.
  scaleFactor = std::max(scaleFactor, 1e-4f);
  rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
  rect->pivot = glm::vec2(0.5f);
  // A 1440 x 2560 screen over a 720 x 1280 reference gives scale 2, size 720 x 1280 and centre
  // (720, 1280).
  rect->sizeDelta = screen / scaleFactor;
  rect->anchoredPosition = screen * 0.5f;
  rect->SetLocalRotation(glm::quat(1, 0, 0, 0));
  rect->SetLocalScale(glm::vec3(scaleFactor, scaleFactor, 1.0f));
  // Written first so that the layout takes nothing else over into the anchored position.
  rect->SetLocalPosition({rect->anchoredPosition, rect->localPosition().z});
  rect->ApplyLayout(nullptr);
}

}  // namespace engine
