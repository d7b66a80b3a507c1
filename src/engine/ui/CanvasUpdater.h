#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/AppModule.h"
#include "engine/ui/CanvasBuilder.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;

// Lays out the enabled root canvases before Update, so the pointer meets the UI as it is, and
// again at render time, when it rebuilds their draw lists and hands them to the renderer.
// Headless runs lay out the same, so pointer routing and sizes do not depend on a window, but
// build no meshes for the frames nobody draws: a draw list asked for then is built on demand.
class CanvasUpdater : public AppModule {
 public:
  void BeforeUpdate() override { UpdateCanvases(false); }
  void Render() override;

  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);
  // Drops a graphic that is going away from this frame's hit targets.
  void Forget(const Graphic* graphic);

  // Lays out every root canvas; with meshes, also rebuilds the draw lists.
  void UpdateCanvases(bool withMeshes);
  // Builds the draw lists the last render left out, if it did (Canvas::drawList).
  void BuildLeftOutMeshes();
  // Appends the graphics under `screenPoint` at the last layout, topmost first.
  void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results) const;

 private:
  // Enabled canvases, in the order they were enabled.
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> roots_;
  std::vector<CanvasBuilder::HitTarget> hits_;
  // Canvases with a draw list of their own, in drawing order.
  std::vector<Canvas*> drawn_;
  CanvasBuilder builder_;
  // The last render laid out without building the draw lists.
  bool meshesLeftOut_ = false;
};

}  // namespace engine
