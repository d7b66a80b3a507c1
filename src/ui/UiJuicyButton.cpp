/*
 * Ties a button to its particles, caption and canvas group, and animates its scale. Awake collects
 * the parts and forwards the inner button's clicks to onClick; Start sets the particles going. The
 * pointer handlers and Update share pressed_ and sinceRelease_: a press holds the scale down, a
 * release restarts the clock, and Update then plays the bounce.
 */
#include "ui/UiJuicyButton.h"

#include <cmath>
#include <numbers>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT_AS(Brevon::UiJuicyButton, "UiJuicyButton");

namespace Brevon {

void UiJuicyButton::SetText(const std::string& text) {
  if (caption) caption->text = text;
}

void UiJuicyButton::SetInteractable(bool value) {
  if (particle) {
    if (value) {
      particle->Play();
    } else {
      // Quads already in flight are left to finish.
      particle->Stop(false);
    }
  }
  if (canvasGroup) {
    canvasGroup->interactable = value;
    canvasGroup->alpha = value ? 1.0f : disabledColorAlpha;
  }
}

void UiJuicyButton::SetActive(bool value) {
  gameObject()->SetActive(value);
}

void UiJuicyButton::Awake() {
  particle = gameObject()->GetComponentInChildren<UiParticle>(true);
  canvasGroup = gameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
  // As the editor fills them when the component is added.
  if (!button) button = gameObject()->GetComponentInChildren<engine::Button>(true);
  if (!caption) caption = gameObject()->GetComponentInChildren<engine::Text>(true);
  if (!button) return;
  button->onClick.Add(*this, [this] { onClick.Invoke(); });
  // The disabled alpha moves from the button's own tint to the canvas group, which fades the
  // caption as well; leaving it in both places would fade the button twice.
  disabledColorAlpha = button->colors.disabledColor.a;
  button->colors.disabledColor.a = 1;
}

void UiJuicyButton::Start() {
  if (particle) particle->Play();
}

void UiJuicyButton::Update() {
  if (pressed_ || sinceRelease_ >= kBounceSeconds) return;
  sinceRelease_ += engine::Time::unscaledDeltaTime();
  const float t = std::min(sinceRelease_ / kBounceSeconds, 1.0f);
  // One sine wave that dies away: at t = 0.25 the scale is 1.09, at t = 0.75 it is 0.97, and at t
  // = 1 exactly 1.
  const float wave = std::sin(t * std::numbers::pi_v<float> * 2) * (1 - t);
  transform()->SetLocalScale(glm::vec3(1 + kBounce * wave));
}

void UiJuicyButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (button && !button->IsInteractable()) return;
  pressed_ = true;
  transform()->SetLocalScale(glm::vec3(kPressedScale));
}

void UiJuicyButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  // A press refused by a disabled button must not cause a bounce on release.
  if (!pressed_) return;
  pressed_ = false;
  sinceRelease_ = 0;
}

}  // namespace Brevon
