#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class VertexHelper;

// Walks a root canvas's tree in drawing order: lays out every rectangle, combines canvas
// groups and masks, collects what the pointer can hit and, when drawing, appends each
// graphic's mesh to its canvas's draw list in screen pixels.
class CanvasBuilder {
 public:
  // A graphic the pointer can hit, as laid out in this frame. Valid within the frame.
  struct HitTarget {
    Graphic* graphic;
    Canvas* canvas;
    // Screen corners: lower left, upper left, upper right, lower right.
    std::array<glm::vec2, 4> corners;
    // x, y, width, height; a negative width means no clipping.
    glm::vec4 clip;
    int sortingOrder;
    // Place in drawing order, over all canvases.
    int sequence;
  };

  // Starts a frame: drawing order restarts.
  void Begin(bool withMeshes) {
    withMeshes_ = withMeshes;
    sequence_ = 0;
  }
  // Lays out `root`; adds its hit targets to `hits` and the canvases whose lists it filled
  // to `drawn`.
  void Build(Canvas& root, std::vector<HitTarget>& hits, std::vector<Canvas*>& drawn);

 private:
  struct Context {
    glm::mat4 world{1.0f};
    const Rect* parentRect = nullptr;
    CanvasGroup::State group;
    glm::vec4 clip{0.0f, 0.0f, -1.0f, -1.0f};
    Canvas* target = nullptr;
    float scaleFactor = 1;
  };

  void Visit(GameObject& object, const Context& parent);
  // What the components of one object do to it and its subtree.
  struct Modifiers {
    bool visible = true;
    bool masks = false;
    bool showMaskGraphic = true;
  };
  // Applies the canvas groups and nested canvases of `object` to `context`.
  Modifiers ApplyModifiers(GameObject& object, Context& context);
  void StartList(Canvas& canvas);
  void Emit(Graphic& graphic, const Rect& rect, const Context& context, bool draw);
  void AppendMesh(const VertexHelper& mesh, const Graphic& graphic, const Context& context);
  static glm::vec4 ScreenBounds(const glm::mat4& world, const Rect& rect);

  bool withMeshes_ = false;
  // False under a world-space canvas: laid out only.
  bool emitting_ = true;
  int sequence_ = 0;
  std::vector<HitTarget>* hits_ = nullptr;
  std::vector<Canvas*>* drawn_ = nullptr;
};

}  // namespace engine
