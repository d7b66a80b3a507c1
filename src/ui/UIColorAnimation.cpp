/*
 * Moves a clock between 0 and length, turns it into a fraction and paints the gradient's colour
 * for it on the graphic. Start and Update both go through Step, which advances the clock first and
 * paints after.
 */
#include "ui/UIColorAnimation.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT_AS(Brevon::UIColorAnimation, "UIColorAnimation");

namespace Brevon {

// No keys give white, and times outside the keys take the nearest end's colour. Between keys at
// 0.2 and 0.6, a time of 0.3 mixes in (0.3 - 0.2) / 0.4 = 25% of the second. Two keys at one time
// make a hard step.
glm::vec4 UIColorAnimation::Gradient::Evaluate(float at) const {
  if (keys.empty()) return glm::vec4(1.0f);
  if (at <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (at > keys[i].time) continue;
    const Key& from = keys[i - 1];
    const float span = keys[i].time - from.time;
    return glm::mix(from.color, keys[i].color, span > 0 ? (at - from.time) / span : 1.0f);
  }
  return keys.back().color;
}

void UIColorAnimation::Awake() {
  if (!graphic) graphic = GetComponent<engine::Graphic>();
  // Replaces any time set in the fields, so the starting point differs between instances.
  if (randomTime) time = engine::Random::Range(0.0f, length);
}

void UIColorAnimation::Start() {
  Step(engine::Time::deltaTime());
}

void UIColorAnimation::Update() {
  Step(engine::Time::deltaTime());
}

void UIColorAnimation::Step(float dt) {
  switch (wrapMode) {
    case WrapMode::Once:
      if (time < length) time = std::clamp(time + speed * dt, 0.0f, length);
      break;
    case WrapMode::Loop:
      time += speed * dt;
      // The overshoot is dropped: with length 1, a step to 1.03 restarts at 0, not 0.03.
      if (time > length) time = 0;
      break;
    case WrapMode::PingPong:
      time = std::clamp(time + timeAdvance * speed * dt, 0.0f, length);
      // The clamp lands exactly on an end, which triggers the turn: from 0.95, a step of 0.1 gives
      // 1 and the next one runs backwards.
      if (time <= 0 || time >= length) timeAdvance = -timeAdvance;
      break;
  }
  if (!graphic) return;
  const glm::vec4 color = gradient.Evaluate(length > 0 ? time / length : 0.0f);
  switch (copyMode) {
    case CopyMode::All:
      graphic->color = color;
      break;
    case CopyMode::RGB:
      graphic->color = glm::vec4(glm::vec3(color), graphic->color.a);
      break;
    case CopyMode::A:
      graphic->color.a = color.a;
      break;
  }
}

}  // namespace Brevon
