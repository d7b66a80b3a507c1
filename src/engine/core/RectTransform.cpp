/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position.
 * Sizes come from rect(), which asks the parent chain recursively and needs no earlier layout,
 * while positions are written by ApplyLayout, parents before children when the chain is forced.
 * laidOutPosition_ remembers the last position the layout wrote, which is how it tells a direct
 * write from its own.
 */
#include "engine/core/RectTransform.h"

namespace engine {

// Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, size delta 100 and
// anchored position 0, going from -50 to -30 gives a change of 20, size delta 80 and anchored
// position 10, so offsetMax stays 50.
void RectTransform::SetOffsetMin(const glm::vec2& offset) {
  const glm::vec2 change = offset - offsetMin();
  sizeDelta -= change;
  anchoredPosition += change * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
  const glm::vec2 change = offset - offsetMax();
  sizeDelta += change;
  anchoredPosition += change * pivot;
}

glm::vec3 RectTransform::anchoredPosition3D() const {
  return {anchoredPosition, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const glm::vec3& position) {
  anchoredPosition = glm::vec2(position);
  const glm::vec3 local = localPosition();
  // x and y go back unchanged; a new value here would make ApplyLayout take it for a direct write
  // and replace anchoredPosition.
  SetLocalPosition({local.x, local.y, position.z});
}

RectTransform* RectTransform::parentRectTransform() const {
  return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::RectIn(const Rect* parentRect) const {
  const glm::vec2 parentSize = parentRect ? parentRect->size() : glm::vec2(0.0f);
  // A parent 200 wide with anchors 0 and 1 and a size delta of -20 gives 180; with pivot 0.5 the
  // corner is then at -90.
  const glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
  const glm::vec2 corner = -pivot * size;
  return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  if (const RectTransform* parent = parentRectTransform()) {
    const Rect parentRect = parent->rect();
    return RectIn(&parentRect);
  }
  return RectIn(nullptr);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int index = static_cast<int>(axis);
  const RectTransform* parent = parentRectTransform();
  const float parentSize = parent ? parent->rect().size()[index] : 0.0f;
  sizeDelta[index] = size - parentSize * (anchorMax[index] - anchorMin[index]);
}

RectTransform::Corners RectTransform::GetLocalCorners() const {
  const Rect area = rect();
  const glm::vec2 low = area.min();
  const glm::vec2 high = area.max();
  return {glm::vec3(low.x, low.y, 0), glm::vec3(low.x, high.y, 0), glm::vec3(high.x, high.y, 0),
          glm::vec3(high.x, low.y, 0)};
}

RectTransform::Corners RectTransform::GetWorldCorners() {
  ForceUpdateRectTransforms();
  const glm::mat4 toWorld = localToWorldMatrix();
  Corners corners = GetLocalCorners();
  for (glm::vec3& corner : corners) corner = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
  return corners;
}

glm::vec2 RectTransform::GetWorldCenter() {
  const Corners corners = GetWorldCorners();
  return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

glm::vec2 RectTransform::AnchorReference(const Rect* parentRect) const {
  if (!parentRect) return glm::vec2(0.0f);
  return parentRect->position() +
         parentRect->size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::ApplyLayout(const Rect* parentRect) {
  const glm::vec3 local = localPosition();
  const glm::vec2 reference = AnchorReference(parentRect);
  // The position differs from the last layout's result, so it was written directly; it wins over
  // any change made to anchoredPosition since then.
  if (local.x != laidOutPosition_.x || local.y != laidOutPosition_.y) {
    anchoredPosition = glm::vec2(local) - reference;
  }
  laidOutPosition_ = reference + anchoredPosition;
  if (laidOutPosition_.x != local.x || laidOutPosition_.y != local.y) {
    SetLocalPosition({laidOutPosition_, local.z});
  }
}

void RectTransform::ForceUpdateRectTransforms() {
  RectTransform* parent = parentRectTransform();
  if (!parent) {
    ApplyLayout(nullptr);
    return;
  }
  // The chain above goes first, because world values of this transform build on the positions of
  // its parents.
  parent->ForceUpdateRectTransforms();
  const Rect parentRect = parent->rect();
  ApplyLayout(&parentRect);
}

}  // namespace engine
