/*
 * Walks a root canvas's object tree depth first, laying out rectangles and collecting triangles
 * and hit targets. Each object gets a copy of its parent's Context (matrix, clip, group state,
 * target canvas), adjusts it and passes it to its children. Graphics are emitted before children,
 * so children draw on top. Meshes go to the target canvas's draw list, where neighbouring ones
 * with equal texture and clip share a command.
 */
#include "engine/ui/CanvasBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiComponentKind.h"

namespace engine {

namespace {

// A negative width means no clipping, so the other rectangle wins. Rectangles that don't overlap
// give size 0, not a negative one, which would read as unclipped.
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
  if (a.z < 0) return b;
  if (b.z < 0) return a;
  const glm::vec2 low = glm::max(glm::vec2(a), glm::vec2(b));
  const glm::vec2 high =
      glm::min(glm::vec2(a) + glm::vec2(a.z, a.w), glm::vec2(b) + glm::vec2(b.z, b.w));
  const glm::vec2 size = glm::max(high - low, glm::vec2(0.0f));
  return {low, size};
}

// Transforms a point with z = 0, using the matrix's x and y axes and its translation; the
// resulting depth is dropped.
glm::vec2 ToScreen(const glm::mat4& world, glm::vec2 point) {
  return glm::vec2(world[3]) + glm::vec2(world[0]) * point.x + glm::vec2(world[1]) * point.y;
}

// The corners run around the rectangle from its minimum: low, top of the low side, high, bottom of
// the high side.
std::array<glm::vec2, 4> ScreenCorners(const glm::mat4& world, const Rect& rect) {
  const glm::vec2 low = rect.min();
  const glm::vec2 high = rect.max();
  return {ToScreen(world, low), ToScreen(world, {low.x, high.y}), ToScreen(world, high),
          ToScreen(world, {high.x, low.y})};
}

}  // namespace

void CanvasBuilder::Build(Canvas& root, std::vector<HitTarget>& hits, std::vector<Canvas*>& drawn) {
  hits_ = &hits;
  drawn_ = &drawn;
  // A world-space root is still walked for layout, but its graphics are skipped.
  emitting_ = root.renderMode != Canvas::RenderMode::WorldSpace;
  // Must run before scaleFactor is read below, as it may recompute it.
  root.DriveRootRect();
  Context context;
  context.target = &root;
  context.scaleFactor = root.scaleFactor;
  // The root's list is started here because ApplyModifiers skips the canvas that is already the
  // target.
  StartList(root);
  Visit(*root.gameObject(), context);
}

void CanvasBuilder::Visit(GameObject& object, const Context& parent) {
  if (!object.activeSelf()) return;
  Transform* transform = object.transform();
  auto* rectTransform = UiComponentKind::Of(*transform) == UiComponentKind::Kind::RectTransform
                            ? static_cast<RectTransform*>(transform)
                            : nullptr;
  Rect rect;
  if (rectTransform) {
    // Layout comes before localMatrix() is read below, so that the matrix reflects this build's
    // position.
    rectTransform->ApplyLayout(parent.parentRect);
    rect = rectTransform->RectIn(parent.parentRect);
  }
  // A copy, so that changes made here reach this object's subtree but not its siblings.
  Context context = parent;
  context.world = parent.world * transform->localMatrix();
  // Points at a local variable, which outlives the recursive calls below. Children of an object
  // without a RectTransform get null.
  context.parentRect = rectTransform ? &rect : nullptr;
  const Modifiers modifiers = ApplyModifiers(object, context);
  if (!modifiers.visible) return;

  if (rectTransform && emitting_) {
    // A mask with its graphic hidden still goes through Emit, so it can be hit although it isn't
    // drawn.
    const bool draw = !modifiers.masks || modifiers.showMaskGraphic;
    const auto& components = object.components();
    for (size_t i = 1; i < components.size(); ++i) {
      Component* component = components[i].get();
      if (UiComponentKind::Of(*component) != UiComponentKind::Kind::Graphic) continue;
      auto* graphic = static_cast<Graphic*>(component);
      if (graphic->enabled() && !graphic->destroyed()) Emit(*graphic, rect, context, draw);
    }
  }
  // Applied after the object's own graphics, so a mask clips its children and not itself.
  if (modifiers.masks) context.clip = Intersect(context.clip, ScreenBounds(context.world, rect));
  for (size_t i = 0; i < transform->childCount(); ++i) {
    Visit(*transform->GetChild(i)->gameObject(), context);
  }
}

CanvasBuilder::Modifiers CanvasBuilder::ApplyModifiers(GameObject& object, Context& context) {
  Modifiers modifiers;
  const auto& components = object.components();
  // The first component is the transform.
  for (size_t i = 1; i < components.size(); ++i) {
    Component* component = components[i].get();
    if (component->destroyed()) continue;
    switch (UiComponentKind::Of(*component)) {
      case UiComponentKind::Kind::CanvasGroup: {
        const auto* group = static_cast<CanvasGroup*>(component);
        if (group->enabled()) context.group.Apply(*group);
        break;
      }
      case UiComponentKind::Kind::Mask: {
        const auto* mask = static_cast<Mask*>(component);
        modifiers.masks = modifiers.masks || mask->enabled();
        modifiers.showMaskGraphic = mask->showMaskGraphic;
        break;
      }
      case UiComponentKind::Kind::Canvas: {
        auto* canvas = static_cast<Canvas*>(component);
        // Its list is already started; starting it again would report the canvas twice.
        if (canvas == context.target) break;
        // Hides the whole subtree, since Visit returns before emitting or descending.
        if (!canvas->enabled()) {
          modifiers.visible = false;
          return modifiers;
        }
        canvas->scaleFactor = context.scaleFactor;
        if (canvas->overrideSorting) {
          // From here on, this object's graphics and its subtree go to the nested canvas's list.
          // Without the override they stay in the list of the canvas above.
          context.target = canvas;
          StartList(*canvas);
        }
        break;
      }
      default:
        break;
    }
  }
  return modifiers;
}

void CanvasBuilder::StartList(Canvas& canvas) {
  // Without meshes the previous list stays untouched, yet the canvas is still reported as drawn.
  if (withMeshes_) {
    canvas.drawList_.Clear();
    canvas.drawList_.sortingOrder = canvas.sortingOrder;
  }
  drawn_->push_back(&canvas);
}

void CanvasBuilder::Emit(Graphic& graphic, const Rect& rect, const Context& context, bool draw) {
  if (withMeshes_ && draw)
    AppendMesh(graphic.UpdateMesh(rect, context.scaleFactor), graphic, context);
  // Independent of drawing: a fully transparent graphic can still be hit.
  if (graphic.raycastTarget && context.group.blocksRaycasts) {
    hits_->push_back({&graphic, context.target, ScreenCorners(context.world, rect), context.clip,
                      context.target->sortingOrder, sequence_});
  }
  // Advances for graphics without a hit target too, so the number follows the drawing order.
  ++sequence_;
}

void CanvasBuilder::AppendMesh(const VertexHelper& mesh, const Graphic& graphic,
                               const Context& context) {
  const glm::vec4 tint = graphic.tint();
  // The group's alpha fades only the opacity, not the colour.
  const glm::vec4 multiplier(glm::vec3(tint), tint.a * context.group.alpha);
  if (multiplier.a <= 0 || mesh.indices().empty()) return;
  const bool plain = multiplier == glm::vec4(1.0f);
  UiDrawList& list = context.target->drawList_;
  const auto base = static_cast<std::uint32_t>(list.vertices.size());
  const auto firstIndex = static_cast<std::uint32_t>(list.indices.size());
  list.vertices.resize(base + mesh.vertices().size());
  UiVertex* out = list.vertices.data() + base;
  for (const UiVertex& vertex : mesh.vertices()) {
    out->position = ToScreen(context.world, vertex.position);
    out->uv = vertex.uv;
    // Scales the bytes: alpha 255 with multiplier 0.4 becomes 102. A multiplier of all ones skips
    // the conversion.
    out->color =
        plain ? vertex.color : glm::u8vec4(glm::round(glm::vec4(vertex.color) * multiplier));
    ++out;
  }
  list.indices.resize(firstIndex + mesh.indices().size());
  std::uint32_t* indices = list.indices.data() + firstIndex;
  // Mesh indices count from the mesh's own first vertex; with 4 vertices already in the list, 0,
  // 1, 2 become 4, 5, 6.
  for (std::uint32_t index : mesh.indices()) *indices++ = base + index;

  const auto count = static_cast<std::uint32_t>(mesh.indices().size());
  std::shared_ptr<Texture> texture = graphic.mainTexture();
  if (!list.commands.empty()) {
    UiDrawCommand& last = list.commands.back();
    // Only the last command can grow, as merging with an earlier one would change the drawing
    // order. Its indices must also end where the new ones start: first 0 and count 6 accept a mesh
    // starting at 6.
    if (last.texture == texture && last.clip == context.clip &&
        last.firstIndex + last.indexCount == firstIndex) {
      last.indexCount += count;
      return;
    }
  }
  list.commands.push_back({std::move(texture), firstIndex, count, context.clip});
}

// The upright box around the four corners, so a rotated mask clips to more than its own area: a
// square of side 1 turned by 45 degrees gives a box about 1.41 wide.
glm::vec4 CanvasBuilder::ScreenBounds(const glm::mat4& world, const Rect& rect) {
  const auto corners = ScreenCorners(world, rect);
  glm::vec2 low = corners[0];
  glm::vec2 high = corners[0];
  for (const glm::vec2& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low, high - low};
}

}  // namespace engine
