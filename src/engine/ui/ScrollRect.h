#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Moves `content` inside `viewport` as the pointer drags or the wheel turns, keeps gliding
// after a release (inertia), and holds the content over the viewport (clamped, or pulled back
// elastically when dragged past an edge).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  // The visible area; the scroll rect's own rectangle when not set.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds an elastic pull-back takes, roughly.
  float elasticity = 0.1f;
  bool inertia = true;
  // Fraction of the speed kept after one second of gliding.
  float decelerationRate = 0.135f;
  // Units the content moves per wheel notch.
  float scrollSensitivity = 40;
  // Raised with the normalized position whenever the content moved.
  Event<glm::vec2> onValueChanged;

  template <class F>
  void Fields(F& f) {
    f("content", content);
    f("viewport", viewport);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("movementType", movementType);
    f("elasticity", elasticity);
    f("inertia", inertia);
    f("decelerationRate", decelerationRate);
    f("scrollSensitivity", scrollSensitivity);
  }

  // Units per second.
  glm::vec2 velocity() const { return velocity_; }

  // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
  glm::vec2 normalizedPosition();
  void SetNormalizedPosition(glm::vec2 position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  void OnDisable() override;
  void LateUpdate() override;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 private:
  struct Bounds {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
  };

  RectTransform* viewRect();
  // The view and the content, in the view's local space.
  void UpdateBounds();
  // How far the content must move, after moving by `delta`, to cover the view again.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentAnchoredPosition(glm::vec2 position);
  void SetNormalizedPosition(float value, int axis);
  static float RubberDelta(float overStretching, float viewSize);

  Bounds viewBounds_;
  Bounds contentBounds_;
  glm::vec2 velocity_{0.0f};
  glm::vec2 pointerStartLocal_{0.0f};
  glm::vec2 contentStartPosition_{0.0f};
  glm::vec2 previousPosition_{0.0f};
  bool dragging_ = false;
};

}  // namespace engine
