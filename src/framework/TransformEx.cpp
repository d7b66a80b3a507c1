/*
 * Static helpers that act on a transform passed by reference and hold no state of their own. Child
 * operations that destroy or switch to one child first copy the child list, then walk the copy, so
 * changes to the hierarchy cannot shift the indices in use. Rectangle operations cast the
 * transform first; on a plain transform the setters do nothing and the getters return zero. Point
 * conversions go from world to screen through a camera, then from screen to the target rectangle's
 * local space.
 */
#include "framework/TransformEx.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransformUtility.h"
#include "framework/ObjectEx.h"

namespace Brevon {

namespace {

void DestroyChildren(const std::vector<engine::GameObject*>& doomed) {
  for (engine::GameObject* child : doomed) ObjectEx::DestroyNow(child);
}

// Takes a snapshot in sibling order, so index i here is the child index at the time of the call,
// whatever callbacks do to the hierarchy afterwards.
std::vector<engine::GameObject*> Children(engine::Transform& self) {
  std::vector<engine::GameObject*> children;
  for (size_t i = 0; i < self.childCount(); ++i) children.push_back(self.GetChild(i)->gameObject());
  return children;
}

// The utility's return value is not looked at; local starts at (0, 0), which is the result if no
// point is written.
glm::vec2 ScreenToLocal(engine::RectTransform& rect, glm::vec2 screen) {
  glm::vec2 local(0.0f);
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, local);
  return local;
}

}  // namespace

void TransformEx::CopyValuesFrom(engine::Transform& self, const engine::Transform& source) {
  self.SetLocalScale(source.localScale());
  self.SetLocalRotation(source.localRotation());
  self.SetLocalPosition(source.localPosition());
  // Both sides must be rectangles for the layout values to be copied; otherwise only scale,
  // rotation and position carry over.
  auto* rect = dynamic_cast<engine::RectTransform*>(&self);
  const auto* sourceRect = dynamic_cast<const engine::RectTransform*>(&source);
  if (!rect || !sourceRect) return;
  rect->anchorMax = sourceRect->anchorMax;
  rect->anchorMin = sourceRect->anchorMin;
  rect->sizeDelta = sourceRect->sizeDelta;
  // Comes after the anchors, because an anchored position is measured from them.
  rect->SetAnchoredPosition3D(sourceRect->anchoredPosition3D());
}

void TransformEx::DestroyNow(engine::Transform& self) {
  ObjectEx::DestroyNow(self.gameObject());
}

void TransformEx::RemoveChildren(engine::Transform& self, int startIndex, int count) {
  const auto children = Children(self);
  const int total = static_cast<int>(children.size());
  // Out-of-range arguments shrink to the children that exist. With 5 children, start 3 and count
  // 4, end is min(5, 7) = 5, so children 3 and 4 go. A start of -2 becomes 0 and the count then
  // runs from there; a count of 0 removes nothing.
  const int start = std::clamp(startIndex, 0, total);
  const int end = count < 0 ? total : std::min(total, start + count);
  DestroyChildren({children.begin() + start, children.begin() + end});
}

void TransformEx::RemoveChildrenBut(engine::Transform& self, int except) {
  auto children = Children(self);
  // An index outside the list spares nobody, so every child is destroyed.
  if (except >= 0 && except < static_cast<int>(children.size())) {
    children.erase(children.begin() + except);
  }
  DestroyChildren(children);
}

void TransformEx::SetChilderenActive(engine::Transform& self, bool active) {
  // By index, without a copy of the list: it runs every frame, and a callback that moves
  // children only makes it skip or revisit one.
  for (size_t i = 0; i < self.childCount(); ++i) {
    engine::GameObject* child = self.GetChild(i)->gameObject();
    // Writes only to children whose own flag differs, so a frame without changes makes no
    // SetActive calls.
    if (child->activeSelf() != active) child->SetActive(active);
  }
}

// An index that matches no child, such as -1, deactivates all of them.
void TransformEx::SetActiveChild(engine::Transform& self, int index) {
  const auto children = Children(self);
  for (size_t i = 0; i < children.size(); ++i) children[i]->SetActive(static_cast<int>(i) == index);
}

glm::vec3 TransformEx::GetAnchordPosition(engine::Transform& self) {
  auto* rect = AsRectTransform(self);
  return rect ? rect->anchoredPosition3D() : glm::vec3(0.0f);
}

void TransformEx::SetAnchordPosition(engine::Transform& self, const glm::vec3& position) {
  if (auto* rect = AsRectTransform(self)) rect->SetAnchoredPosition3D(position);
}

void TransformEx::SetAnchordPositionY(engine::Transform& self, float y) {
  // Changes the y field alone, leaving x and z as they are.
  if (auto* rect = AsRectTransform(self)) rect->anchoredPosition.y = y;
}

void TransformEx::SetAnchordHeight(engine::Transform& self, float height) {
  if (auto* rect = AsRectTransform(self)) {
    // Sets the resulting height under the present anchors, whereas sizeDelta equals the height
    // only when the vertical anchors coincide.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
  }
}

void TransformEx::SetAnchordWidth(engine::Transform& self, float width) {
  if (auto* rect = AsRectTransform(self)) {
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  }
}

float TransformEx::GetEdge(engine::Transform& self, Edge edge) {
  auto* rect = AsRectTransform(self);
  if (!rect) return 0;
  switch (edge) {
    case Edge::Left:
      return rect->offsetMin().x;
    case Edge::Bottom:
      return rect->offsetMin().y;
    case Edge::Right:
      // offsetMax is negative when the corner lies inside the anchor, so the sign is flipped to
      // make an inset positive: an offsetMax.x of -20 reads as a right inset of 20.
      return -rect->offsetMax().x;
    case Edge::Top:
      return -rect->offsetMax().y;
  }
  return 0;
}

void TransformEx::SetEdge(engine::Transform& self, Edge edge, float value) {
  auto* rect = AsRectTransform(self);
  if (!rect) return;
  // Both corners are read and written back whole with one component changed, so the other three
  // edges keep their values. Setting Right to 20 stores max.x = -20, which GetEdge returns as 20
  // again.
  glm::vec2 min = rect->offsetMin();
  glm::vec2 max = rect->offsetMax();
  switch (edge) {
    case Edge::Left:
      min.x = value;
      break;
    case Edge::Bottom:
      min.y = value;
      break;
    case Edge::Right:
      max.x = -value;
      break;
    case Edge::Top:
      max.y = -value;
      break;
  }
  rect->SetOffsetMin(min);
  rect->SetOffsetMax(max);
}

void TransformEx::SetParent(engine::Transform& self, engine::Transform* parent,
                            const glm::vec3& localPosition, const glm::vec3& localScale) {
  // Parenting comes first because the scale and position that follow are relative to the new
  // parent. The local rotation is left alone.
  self.SetParent(parent, false);
  self.SetLocalScale(localScale);
  self.SetLocalPosition(localPosition);
}

glm::vec2 TransformEx::LocalPointToLocalPointInRectangle(engine::RectTransform& self,
                                                         engine::RectTransform& destination,
                                                         const engine::Camera* camera) {
  glm::vec3 centre(0.0f);
  // A quarter of each of the four corners adds up to their average, which is the centre wherever
  // the pivot lies.
  for (const glm::vec3& corner : self.GetWorldCorners()) centre += corner / 4.0f;
  // Without a camera the world point is taken as screen pixels already; unlike
  // WorldPointToLocalPoint, there is no fallback to the main camera.
  const glm::vec3 screen = camera ? camera->WorldToScreenPoint(centre) : centre;
  return ScreenToLocal(destination, glm::vec2(screen));
}

glm::vec2 TransformEx::WorldPointToLocalPoint(engine::RectTransform& self,
                                              const glm::vec3& worldPoint,
                                              const engine::Camera* camera,
                                              const engine::Canvas* /*canvas*/) {
  // Screen-space canvases lay out in screen pixels, so the canvas mode changes nothing here.
  if (!camera) camera = engine::Camera::main();
  // The raw world point is used only when no camera was passed and there is no main one either.
  const glm::vec3 screen = camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
  return ScreenToLocal(self, glm::vec2(screen));
}

}  // namespace Brevon
