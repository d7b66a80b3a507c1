/*
 * Moves a content rectangle behind a view by drag, wheel, inertia and elastic pull-back. The
 * handlers and LateUpdate work out a wanted position, ask CalculateOffset how far it would bare
 * the view's edges, and apply it through SetContentAnchoredPosition. Both bounds are kept in the
 * view's local space and describe the content where it stands now, so UpdateBounds must run before
 * they are used and after the content moves. During a drag OnDrag places the content and
 * LateUpdate only measures its speed; after release LateUpdate carries the movement on and reports
 * changes.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

REGISTER_COMPONENT_AS(engine::ScrollRect, "ScrollRect");

namespace engine {

namespace {

// Speeds below this many units per second stop.
constexpr float kRestSpeed = 1;
// An elastic pull-back this close to the edge snaps onto it.
constexpr float kRestOffset = 0.05f;

// A critically damped spring from `current` towards `target` over about `smoothTime`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(1e-4f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // A polynomial close to exp(-x), which stays stable for long frames.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float pull = (speed + omega * change) * dt;
  speed = (speed - omega * pull) * decay;
  float result = target + (change + pull) * decay;
  // Never past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    speed = 0;
  }
  return result;
}

bool Moves(const ScrollRect& scroll, int axis) {
  return axis == 0 ? scroll.horizontal : scroll.vertical;
}

}  // namespace

RectTransform* ScrollRect::viewRect() {
  if (RectTransform* view = viewport.get()) return view;
  return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  if (!view || !content) return;
  // The rectangle and matrix read below must reflect the current layout.
  view->ForceUpdateRectTransforms();
  const Rect viewArea = view->rect();
  viewBounds_ = {viewArea.min(), viewArea.max()};
  const glm::mat4 toView = view->worldToLocalMatrix();
  const auto corners = content->GetWorldCorners();
  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  for (const glm::vec3& corner : corners) {
    // Taken through world space into the view's space, so scaled or rotated content gets an
    // enclosing box there.
    const glm::vec2 point(toView * glm::vec4(corner, 1.0f));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // Content smaller than the view covers it as if it had the view's size, about its pivot.
  const glm::vec2 excess = viewBounds_.size() - (high - low);
  // In a view of 100, content of 60 with pivot 1 is extended by 40 at its low end only, which
  // holds it against the upper edge.
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] > 0) {
      low[axis] -= excess[axis] * content->pivot[axis];
      high[axis] += excess[axis] * (1.0f - content->pivot[axis]);
    }
  }
  contentBounds_ = {low, high};
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Moves(*this, axis)) continue;
    const float low = contentBounds_.min[axis] + delta[axis];
    const float high = contentBounds_.max[axis] + delta[axis];
    // UpdateBounds makes the content at least as large as the view, so one edge at most can lie
    // inside it. With a view from 0 to 100 and content from 10 to 310, the offset is -10.
    if (low > viewBounds_.min[axis]) {
      offset[axis] = viewBounds_.min[axis] - low;
    } else if (high < viewBounds_.max[axis]) {
      offset[axis] = viewBounds_.max[axis] - high;
    }
  }
  return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // Grows ever more slowly and stays below the view's size: in a view of 100, a stretch of 100
  // gives about 35.
  return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  // A locked axis keeps its present value whatever the caller asks. Callers must have checked that
  // content is set.
  if (!horizontal) position.x = content->anchoredPosition.x;
  if (!vertical) position.y = content->anchoredPosition.y;
  if (position == content->anchoredPosition) return;
  content->anchoredPosition = position;
  UpdateBounds();
}

glm::vec2 ScrollRect::normalizedPosition() {
  UpdateBounds();
  glm::vec2 result(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 1e-4f) {
      result[axis] = viewBounds_.min[axis] > contentBounds_.min[axis] + 1e-4f ? 1.0f : 0.0f;
    } else {
      // 0 shows the low end and 1 the high end. Content of 300 starting at -50 in a view from 0 to
      // 100 hides 200, which gives 0.25.
      result[axis] = (viewBounds_.min[axis] - contentBounds_.min[axis]) / hidden;
    }
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!content) return;
  UpdateBounds();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below
  // the view's.
  const float targetMin = viewBounds_.min[axis] - value * hidden;
  const float shift = targetMin - contentBounds_.min[axis];
  if (std::abs(shift) <= 0.01f) return;
  content->anchoredPosition[axis] += shift;
  // Old speed would carry the content away from the position just set.
  velocity_[axis] = 0;
  UpdateBounds();
}

void ScrollRect::OnDisable() {
  // A drag cut off here does not resume; OnDrag is ignored until the next OnBeginDrag.
  dragging_ = false;
  velocity_ = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      // The order matters: close to the edge the content snaps, further out the spring pulls it
      // back, and inertia acts only on an axis that needs no pull-back.
      if (movementType == MovementType::Elastic && offset[axis] != 0 &&
          std::abs(offset[axis]) < kRestOffset) {
        position[axis] += offset[axis];
        velocity_[axis] = 0;
      } else if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] =
            SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        velocity_[axis] = std::abs(speed) < kRestSpeed ? 0.0f : speed;
      } else if (inertia) {
        // The power makes the slowdown independent of frame rate. A rate of 0.1 leaves a tenth of
        // the speed after one second, in one step or in many.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Takes the step and not the position, because the bounds still belong to the old place.
      position += CalculateOffset(position - content->anchoredPosition);
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // Blends in the speed since the last frame, so one uneven frame does not decide the glide
    // after release. At 0.02 seconds the new value weighs 20 percent, from 0.1 seconds on it
    // replaces the old one. This must precede the update of previousPosition_ below.
    const glm::vec2 measured = (content->anchoredPosition - previousPosition_) / dt;
    velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * 10.0f));
  }
  if (content->anchoredPosition != previousPosition_) {
    // Stored before the event, so a move made by a handler is noticed in the next LateUpdate.
    previousPosition_ = content->anchoredPosition;
    onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  // A press catches content that is still gliding, even if no drag follows.
  if (eventData.button == PointerEventData::InputButton::Left) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = viewRect();
  if (eventData.button != PointerEventData::InputButton::Left || !content || !view) return;
  // From the press on, so the content stays under the finger that passed the drag threshold.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition,
                                                                pointerStartLocal_)) {
    return;
  }
  UpdateBounds();
  contentStartPosition_ = content->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* view = viewRect();
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !content || !view) {
    return;
  }
  glm::vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, local)) {
    return;
  }
  UpdateBounds();
  // Measured from the start of the drag and not from the last event, so the rubber resistance does
  // not add up.
  glm::vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition);
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has put the content back on the edge; this lets part of the stretch through
      // again. Pulled 50 too far in a view of 100, it shows about 22.
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  // The velocity stays, for LateUpdate to glide on with.
  if (eventData.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!content) return;
  UpdateBounds();
  // Turning the wheel away from the user shows what lies above.
  glm::vec2 delta(eventData.scrollDelta.x, -eventData.scrollDelta.y);
  // With one axis open, the stronger wheel direction drives it, so a sideways wheel also scrolls a
  // vertical list.
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  } else if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  glm::vec2 position = content->anchoredPosition + delta * scrollSensitivity;
  if (movementType != MovementType::Unrestricted) {
    // The wheel stops at the edge even in elastic mode.
    position += CalculateOffset(position - content->anchoredPosition);
  }
  SetContentAnchoredPosition(position);
}

}  // namespace engine
