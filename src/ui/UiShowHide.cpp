/*
 * Blends an element between two poses, current_ and destination_, by a curve over timer_. Show and
 * Hide only store a delay and a callback; Update counts the delay down and runs the callback,
 * which sets both poses and restarts the timer. There is one callback slot, so a later Show or
 * Hide replaces one still waiting. Awake must run first, as it captures the resting pose from
 * which entry and exit poses are derived.
 */
#include "ui/UiShowHide.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "ui/UiShowHideConfig.h"

REGISTER_COMPONENT_AS(Brevon::UiShowHide, "UiShowHide");

namespace Brevon {

void UiShowHide::Show() {
  delayTime_ = GetConfigById(startConfig, startConfigId);
  showhideFunc_ = [this] { StartShow(); };
}

float UiShowHide::Hide() {
  delayTime_ = GetConfigById(hideConfig, hideConfigId);
  // A show still running must not switch the animator back on when it ends.
  endFunc_ = nullptr;
  // Stopped before the delay, not after it, so the Animation no longer plays while the element
  // waits to leave.
  SetAnimatorEnabled(false);
  if (canvasGroup_) {
    canvasGroup_->interactable = false;
    canvasGroup_->blocksRaycasts = false;
  }
  showhideFunc_ = [this] { StartHide(); };
  return delayTime_ + kHideWait;
}

bool UiShowHide::Visible() const {
  // Turns true when the show animation begins, not when it ends; during the show delay it keeps
  // its earlier value.
  return canvasGroup_ && canvasGroup_->interactable;
}

void UiShowHide::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

void UiShowHide::ShowAll(engine::Transform& parent) {
  for (UiShowHide* element : std::vector(all())) {
    if (element->transform()->IsChildOf(&parent)) element->Show();
  }
}

float UiShowHide::HideAll(engine::Transform& parent) {
  float longest = 0;
  for (UiShowHide* element : std::vector(all())) {
    // Hide delays of 0.1 and 0.4 s give 0.9, the longer one plus kHideWait.
    if (element->transform()->IsChildOf(&parent)) longest = std::max(longest, element->Hide());
  }
  return longest;
}

float UiShowHide::GetConfigById(Config& dest, int id) {
  const UiShowHideConfig::State* preset = UiShowHideConfig::FindState(id);
  if (!preset) return dest.delay;
  dest.curve = preset->curve;
  dest.direction = preset->direction;
  dest.scale = preset->scale;
  dest.alpha = preset->alpha;
  // The sum is returned and dest.delay left alone, so repeated calls don't add up: 0.2 in dest and
  // 0.3 in the preset give 0.5 each time.
  return dest.delay + preset->delay;
}

void UiShowHide::Awake() {
  animator_ = GetComponent<engine::Animation>();
  canvasGroup_ = GetComponent<engine::CanvasGroup>();
  // CaptureState and PerformState use the group without a null check, so it must exist before they
  // run.
  if (!canvasGroup_) canvasGroup_ = gameObject()->AddComponent<engine::CanvasGroup>();
  endFunc_ = [this] { SetAnimatorEnabled(true); };
  GetConfigById(startConfig, startConfigId);
  // Captured before PerformState below overwrites the laid-out pose. The preset is applied earlier
  // still, because EntryPose reads its direction, scale and alpha.
  initiate_ = CaptureState();
  current_ = initiate_;
  destination_ = EntryPose();
  canvasGroup_->interactable = false;
  curve_ = startConfig.curve;
  PerformState();
}

void UiShowHide::SetRestingPosition(glm::vec2 position) {
  // All three poses move by the same shift, so a blend under way keeps its progress: from x 100 to
  // 150, each point of the path moves by 50.
  const glm::vec3 shift(position - glm::vec2(initiate_.position), 0.0f);
  initiate_.position += shift;
  current_.position += shift;
  destination_.position += shift;
  PerformState();
}

void UiShowHide::OnEnable() {
  engine::EnabledSet<UiShowHide>::Add(this);
}

void UiShowHide::OnDisable() {
  Unregister();
}

void UiShowHide::OnDestroy() {
  Unregister();
}

void UiShowHide::Update() {
  const float delta = engine::Time::unscaledDeltaTime();
  if (timer_ < kDuration) {
    timer_ += delta;
    PerformState();
    // The slot is emptied before the call, so the callback runs once.
    if (timer_ >= kDuration && endFunc_) std::exchange(endFunc_, nullptr)();
  }
  // Checked after the animation step, so an animation started here first moves on the next frame.
  if (showhideFunc_) {
    delayTime_ -= delta;
    if (delayTime_ <= 0) std::exchange(showhideFunc_, nullptr)();
  }
}

UiShowHide::State UiShowHide::CaptureState() const {
  State state;
  state.alpha = canvasGroup_->alpha;
  if (const auto* rect = rectTransform()) {
    state.position = glm::vec3(rect->anchoredPosition, 0.0f);
  } else {
    state.position = glm::vec3(glm::vec2(transform()->localPosition()), 0.0f);
  }
  state.scale = transform()->localScale();
  return state;
}

void UiShowHide::PerformState() {
  const float t = curve_.Evaluate(std::clamp(timer_ / kDuration, 0.0f, 1.0f));
  // Only the curve's input is clamped. A curve value of 1.1 carries a 600 unit entry 60 units past
  // rest, and scale overshoots likewise; alpha is held between the two ends.
  const glm::vec2 position = glm::mix(current_.position, destination_.position, t);
  if (auto* rect = rectTransform()) {
    rect->anchoredPosition = position;
  } else {
    const float z = transform()->localPosition().z;
    transform()->SetLocalPosition(glm::vec3(position, z));
  }
  transform()->SetLocalScale(glm::mix(current_.scale, destination_.scale, t));
  canvasGroup_->alpha = glm::mix(current_.alpha, destination_.alpha, std::clamp(t, 0.0f, 1.0f));
}

UiShowHide::State UiShowHide::EntryPose() const {
  // Subtracted here but added in ExitPose, so a direction of (0, 1, 0) enters from 600 units below
  // and leaves to 600 above.
  return {startConfig.alpha, initiate_.position - startConfig.direction * kTravel,
          startConfig.scale};
}

UiShowHide::State UiShowHide::ExitPose() const {
  return {hideConfig.alpha, initiate_.position + hideConfig.direction * kTravel, hideConfig.scale};
}

void UiShowHide::StartShow() {
  canvasGroup_->interactable = true;
  canvasGroup_->blocksRaycasts = true;
  current_ = EntryPose();
  destination_ = initiate_;
  timer_ = 0;
  curve_ = startConfig.curve;
  endFunc_ = [this] { SetAnimatorEnabled(true); };
}

void UiShowHide::StartHide() {
  // Starts from wherever the element is now, so hiding halfway through a show doesn't jump.
  current_ = CaptureState();
  destination_ = ExitPose();
  timer_ = 0;
  curve_ = hideConfig.curve;
  endFunc_ = nullptr;
}

void UiShowHide::SetAnimatorEnabled(bool enabled) const {
  if (animator_) animator_->SetEnabled(enabled);
}

void UiShowHide::Unregister() {
  engine::EnabledSet<UiShowHide>::Remove(this);
}

}  // namespace Brevon
