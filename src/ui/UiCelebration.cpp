/*
 * Animates a UI element with two routines that Play starts side by side, each counting the same
 * duration on unscaled time. One scales the element up and back; the other creates confetti
 * objects under it, moves and fades them each frame, and destroys them at the end.
 */
#include "ui/UiCelebration.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT_AS(Brevon::UiCelebration, "UiCelebration");

namespace Brevon {

namespace {

// Direction and colour stay as created; each frame works out place and alpha from them afresh, so
// no error builds up.
struct Confetti {
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::Image> image;
  glm::vec2 direction;
  glm::vec4 color;
};

}  // namespace

void UiCelebration::Play() {
  StartRoutine(Pop());
  StartRoutine(Burst());
}

engine::Routine UiCelebration::Pop() {
  // Pops from the authored scale and settles back on it.
  const glm::vec3 rest = transform()->localScale();
  const float half = duration * 0.5f;
  for (float t = 0; t < duration; t += engine::Time::unscaledDeltaTime()) {
    // Rises from 0 to 1 at half time and falls back, eased by the sine below. With duration 0.8
    // and popScale 1.25, t = 0.2 gives rise 0.5 and scale about 1.18.
    const float rise = t < half ? t / half : 1.0f - (t - half) / half;
    const float scale = 1.0f + (popScale - 1.0f) * std::sin(rise * glm::half_pi<float>());
    transform()->SetLocalScale(rest * glm::vec3(scale, scale, 1.0f));
    co_await engine::Wait::NextFrame();
  }
  transform()->SetLocalScale(rest);
}

engine::Routine UiCelebration::Burst() {
  std::vector<Confetti> pieces;
  for (int i = 0; i < confettiCount; ++i) {
    engine::GameObject* piece = engine::GameObject::CreateUI("Confetti", transform());
    auto* rect = static_cast<engine::RectTransform*>(piece->transform());
    rect->anchorMin = rect->anchorMax = glm::vec2(0.5f);
    rect->sizeDelta = glm::vec2(confettiSize);
    auto* image = piece->AddComponent<engine::Image>();
    image->raycastTarget = false;
    // Spaces the pieces evenly round a circle, 20 degrees apart for 18 of them, starting to the
    // right.
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / confettiCount;
    const glm::vec4 color = colors.empty() ? glm::vec4(1.0f) : colors[i % colors.size()];
    image->color = color;
    pieces.push_back({rect, image, {std::cos(angle), std::sin(angle)}, color});
  }
  for (float t = 0; t < duration; t += engine::Time::unscaledDeltaTime()) {
    const float progress = t / duration;
    // Fast at first, then slowing: at half time a piece has gone 0.75 of the distance, 165 of 220.
    const float travel = distance * (1.0f - (1.0f - progress) * (1.0f - progress));
    for (Confetti& piece : pieces) {
      if (!piece.rect) continue;
      piece.rect->anchoredPosition = piece.direction * travel;
      piece.image->color = glm::vec4(glm::vec3(piece.color), piece.color.a * (1.0f - progress));
    }
    co_await engine::Wait::NextFrame();
  }
  for (Confetti& piece : pieces) {
    if (piece.rect) engine::Destroy(piece.rect->gameObject());
  }
}

}  // namespace Brevon
