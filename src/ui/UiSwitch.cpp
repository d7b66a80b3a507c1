/*
 * Keeps a switch's visuals in step with its toggle. Enabling snaps them to the toggle's state;
 * after that Update polls the toggle, and Follow swaps the labels while the slide moves onness_
 * and repaints.
 */
#include "ui/UiSwitch.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT_AS(Brevon::UiSwitch, "UiSwitch");

namespace Brevon {

void UiSwitch::Awake() {
  if (!toggle) toggle = GetComponent<engine::Toggle>();
}

void UiSwitch::OnEnable() {
  if (toggle) Follow(toggle->isOn(), true);
}

void UiSwitch::Update() {
  if (!toggle) return;
  if (toggle->isOn() != shownOn_) Follow(toggle->isOn(), false);
  const float target = shownOn_ ? 1.0f : 0.0f;
  if (onness_ == target) return;
  const float step = engine::Time::unscaledDeltaTime() / kSlideSeconds;
  // A 0.03 s frame moves a quarter of the way; min and max land exactly on the target, which the
  // equality test above needs.
  onness_ = shownOn_ ? std::min(1.0f, onness_ + step) : std::max(0.0f, onness_ - step);
  Paint(onness_);
}

void UiSwitch::Follow(bool on, bool atOnce) {
  shownOn_ = on;
  if (onLabel) onLabel->SetActive(on);
  if (offLabel) offLabel->SetActive(!on);
  if (atOnce) onness_ = on ? 1.0f : 0.0f;
  Paint(onness_);
}

void UiSwitch::Paint(float onness) {
  if (track) track->color = glm::mix(offColor, onColor, onness);
  if (knob) knob->anchoredPosition.x = knobTravel * (2 * onness - 1);
}

}  // namespace Brevon
