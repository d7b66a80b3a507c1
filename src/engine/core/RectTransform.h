#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace engine {

// An axis-aligned rectangle: lower-left corner (x, y) and size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  glm::vec2 position() const { return {x, y}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool operator==(const Rect&) const = default;
};

// Transform of a UI element: a rectangle placed by anchors in its parent's rectangle.
// The layout owns the x and y of the local position: it is derived from the anchors, the pivot
// and the anchored position. A local or world position written directly (SetParent keeping
// the world position, SetPosition) is taken over into the anchored position at the next layout.
// Layouts run every frame before Update and before drawing; the RectTransform calls below lay
// out first, while world values read through Transform are as of the last layout
// (ForceUpdateRectTransforms brings them up to date).
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  // Lower-left corner relative to the lower-left anchor.
  glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  // Upper-right corner relative to the upper-right anchor.
  glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
  void SetOffsetMin(const glm::vec2& offset);
  void SetOffsetMax(const glm::vec2& offset);

  // The anchored position with the local z.
  glm::vec3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(const glm::vec3& position);

  // The rectangle in local space: its lower-left corner relative to the pivot, and its size.
  Rect rect() const;
  // The rectangle this one would have inside `parentRect` (null: no rectangle above).
  Rect RectIn(const Rect* parentRect) const;
  // Resizes along `axis` to `size` without moving the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Lower left, upper left, upper right, lower right.
  using Corners = std::array<glm::vec3, 4>;
  Corners GetLocalCorners() const;
  // In world space (screen pixels under a screen-space canvas); lays the chain out first.
  Corners GetWorldCorners();
  // The middle of the world corners (where a finger taps the element).
  glm::vec2 GetWorldCenter();

  // Places this rectangle in `parentRect` (null: no rectangle above): sets the local x and y
  // from the anchors, after taking over a position written directly since the last layout.
  void ApplyLayout(const Rect* parentRect);
  // Lays out this transform and every rectangle above it, so that world values are current.
  void ForceUpdateRectTransforms();

 private:
  RectTransform* parentRectTransform() const;
  // Where the pivot sits in the parent's local space for an anchored position of zero.
  glm::vec2 AnchorReference(const Rect* parentRect) const;

  glm::vec2 laidOutPosition_{0.0f};
};

}  // namespace engine
