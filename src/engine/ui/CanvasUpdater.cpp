/*
 * Keeps the enabled canvases and runs the layout pass that yields the draw lists and the pointer's
 * hit targets. Each pass picks the active roots, sorts them, lets the builder walk them and sorts
 * what it collected. Rendering submits the non-empty lists to RenderQueue, while Raycast reads the
 * targets of the latest pass. Canvases and graphics are held as raw pointers, so they must be
 * withdrawn through Remove and Forget before they die.
 */
#include "engine/ui/CanvasUpdater.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleOrder.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Below the renderer's modules (1000 and up), which draw what the canvases submitted.
ENGINE_MODULE(CanvasUpdater, ModuleOrder::kCanvasLayout);

namespace {

// Positive when b points counterclockwise from a, zero when they are parallel.
float Cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Inside a convex quad of either winding, edges included. A side that is not a number (an
// infinite point) is outside.
bool InQuad(const std::array<glm::vec2, 4>& corners, glm::vec2 point) {
  bool anyPositive = false;
  bool anyNegative = false;
  for (size_t i = 0; i < 4; ++i) {
    const glm::vec2 edge = corners[(i + 1) % 4] - corners[i];
    const float side = Cross(edge, point - corners[i]);
    // NaN fails both comparisons below, so without this exit it would count as inside.
    if (std::isnan(side)) return false;
    anyPositive = anyPositive || side > 0;
    anyNegative = anyNegative || side < 0;
  }
  // The cross product of the diagonals is twice the signed area; a quad collapsed to a line or
  // point is never hit.
  const float area = Cross(corners[2] - corners[0], corners[3] - corners[1]);
  return area != 0 && !(anyPositive && anyNegative);
}

// Stable, and without the buffer std::stable_sort allocates: there are only a few canvases.
void SortByOrder(std::vector<Canvas*>& canvases) {
  for (size_t i = 1; i < canvases.size(); ++i) {
    // The strict comparison leaves equal orders in place: orders 1, 0, 1 become 0, 1, 1 with the
    // two ones unswapped.
    for (size_t j = i; j > 0 && canvases[j - 1]->sortingOrder > canvases[j]->sortingOrder; --j) {
      std::swap(canvases[j - 1], canvases[j]);
    }
  }
}

bool InClip(const glm::vec4& clip, glm::vec2 point) {
  return clip.z < 0 || (point.x >= clip.x && point.y >= clip.y && point.x <= clip.x + clip.z &&
                        point.y <= clip.y + clip.w);
}

}  // namespace

void CanvasUpdater::Render() {
  const auto* renderer = App::Get().GetModule<RenderSystem>();
  const bool drawn = renderer && renderer->device();
  UpdateCanvases(drawn);
  // Set before the loop below, because drawList() would otherwise start a rebuild that clears
  // drawn_ while it is being iterated.
  meshesLeftOut_ = !drawn;
  if (!drawn) return;
  for (const Canvas* canvas : drawn_) {
    if (!canvas->drawList().commands.empty()) RenderQueue::SubmitUi(&canvas->drawList());
  }
}

void CanvasUpdater::BuildLeftOutMeshes() {
  if (!meshesLeftOut_) return;
  // Cleared first, so a drawList() call during the rebuild does not start another.
  meshesLeftOut_ = false;
  UpdateCanvases(true);
}

void CanvasUpdater::Add(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) {
    canvases_.push_back(canvas);
  }
}

void CanvasUpdater::Remove(Canvas* canvas) {
  std::erase(canvases_, canvas);
  std::erase(roots_, canvas);
  std::erase(drawn_, canvas);
  // Targets are blanked, not erased; Raycast skips a null graphic before it touches the canvas
  // pointer.
  for (auto& hit : hits_) {
    if (hit.canvas == canvas) hit.graphic = nullptr;
  }
}

void CanvasUpdater::Forget(const Graphic* graphic) {
  for (auto& hit : hits_) {
    if (hit.graphic == graphic) hit.graphic = nullptr;
  }
}

void CanvasUpdater::UpdateCanvases(bool withMeshes) {
  roots_.clear();
  for (Canvas* canvas : canvases_) {
    if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots_.push_back(canvas);
  }
  // Roots are walked in sorting order, so the sequence numbers, restarted once per pass, rise with
  // it.
  SortByOrder(roots_);
  hits_.clear();
  drawn_.clear();
  builder_.Begin(withMeshes);
  for (Canvas* root : roots_) builder_.Build(*root, hits_, drawn_);
  // Sorted again because nested canvases with their own order may belong between the roots' lists.
  SortByOrder(drawn_);
  // Topmost first: order 1, sequence 2 comes before order 0, sequence 9, which comes before order
  // 0, sequence 4.
  std::sort(hits_.begin(), hits_.end(), [](const auto& a, const auto& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder
                                            : a.sequence > b.sequence;
  });
}

void CanvasUpdater::Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results) const {
  for (const auto& hit : hits_) {
    // A graphic may have been disabled since the layout.
    if (!hit.graphic || !hit.graphic->isActiveAndEnabled()) continue;
    if (!InClip(hit.clip, screenPoint) || !InQuad(hit.corners, screenPoint)) continue;
    RaycastResult& result = results.emplace_back();
    result.gameObject = hit.graphic->gameObject();
    result.graphic = hit.graphic;
    result.screenPosition = screenPoint;
    result.sortingOrder = hit.sortingOrder;
    result.depth = hit.sequence;
    result.eventCamera = hit.canvas->eventCamera();
  }
}

}  // namespace engine
