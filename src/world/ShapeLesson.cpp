/*
 * Slows the hero before gates of unmet kinds, one frame at a time. While the hero is Moving or
 * Impulsed, Update calls Teach, which keeps one gate until the hero is past it and asks Hold
 * whether to brake. When Hold declines or there is no gate, Release undoes the hold and eases the
 * brake back to 1. The food is stopped and restarted along with the hold.
 */
#include "world/ShapeLesson.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/assets/Resources.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "world/Followed.h"
#include "world/PlayGround.h"

REGISTER_COMPONENT(ShapeLesson);

namespace {

// Half the hero body's depth: its front and back from its position.
constexpr float kHeroHalfDepth = 0.4f;
// The speed factor a released hero regains per second.
constexpr float kResumeRate = 2;
// What is left of the slowing down when the hero stands.
constexpr float kStopped = 0.01f;
// A shape change smaller than this is no drag.
constexpr float kDragged = 0.02f;

std::string MetKey(std::string_view kind) {
  return "Lessons." + std::string(kind);
}

}  // namespace

bool ShapeLesson::Met(std::string_view kind) {
  return engine::PlayerPrefs::GetInt(MetKey(kind)) != 0;
}

void ShapeLesson::RememberMet(std::string_view kind) {
  if (!Met(kind)) engine::PlayerPrefs::SetInt(MetKey(kind), 1);
}

void ShapeLesson::Update() {
  Hero* hero = PlayGround::hero().get();
  if (!hero || !hero->movement || !hero->visula) return;
  const Hero::StateMode state = hero->State();
  if (state == Hero::StateMode::Moving || state == Hero::StateMode::Impulsed) {
    Teach(*hero);
    return;
  }
  // Other states drop the hold but keep gate_, so the same gate is taught when the hero runs
  // again.
  holding = waiting_ = false;
  gap = -1;
  HideHint();
}

void ShapeLesson::OnDestroy() {
  // The hint hangs under the canvas, not under the lesson, so it has to be destroyed separately.
  if (hintView_) engine::Destroy(hintView_->gameObject());
}

ShapeGate* ShapeLesson::NextUnmetGate(const glm::vec3& position) const {
  ShapeGate* next = nullptr;
  float nearest = 0;
  for (ShapeGate* gate : ShapeGate::all()) {
    const float along = gate->Along(position);
    // A gate counts as passed once the hero's back clears its far face: with a depth of 0.5, when
    // along exceeds 0.9.
    if (along - kHeroHalfDepth > gate->depth || Met(gate->kind)) continue;
    // Along is negative before the gate, so the larger value is nearer: -5 wins over -12.
    if (!next || along > nearest) {
      next = gate;
      nearest = along;
    }
  }
  return next;
}

void ShapeLesson::Teach(Hero& hero) {
  // A knock-back withdraws the permission to pass, so the gate can hold the hero again.
  if (hero.State() == Hero::StateMode::Impulsed) released_ = false;
  const glm::vec3 position = hero.transform()->position();
  if (!gate_ && !taughtAll_) {
    gate_ = NextUnmetGate(position);
    // Once a search finds nothing, later frames skip it.
    taughtAll_ = !gate_;
    released_ = false;
  }
  const float shape = hero.visula->localScale().y;
  gap = -1;
  if (ShapeGate* gate = gate_.get()) {
    const float along = gate->Along(position);
    if (along - kHeroHalfDepth > gate->depth) {
      RememberMet(gate->kind);
      gate_ = nullptr;
      HideHint();
    } else {
      // At along -6 the hero's front is 5.6 units from the near face.
      gap = -along - kHeroHalfDepth;
      if (Hold(hero, gap, shape)) return;
    }
  }
  Release(hero);
}

bool ShapeLesson::Hold(Hero& hero, float distance, float shape) {
  // Braking begins 8.5 units before the gate, the stop gap of 2.5 plus 6 of slowing.
  if (released_ || hero.IsImortal() || distance > kStopGap + kBrakeDistance) return false;
  const bool dragged = holding && std::abs(shape - shapeAtHold_) > kDragged;
  // A fitting shape passes at once; a misfit passes only after a drag has changed the shape and
  // the pointer is let go.
  if (gate_->Fits(shape) || (dragged && !engine::Input::pointerHeld())) {
    released_ = true;
    return false;
  }
  if (!holding) {
    holding = true;
    shapeAtHold_ = shape;
  }
  HoldFood(true);
  // The shape does not fit here, so if it is not below minShape it is above maxShape and the hand
  // points down.
  ShowHint(shape < gate_->minShape);
  const float slowing = std::clamp((distance - kStopGap) / kBrakeDistance, 0.0f, 1.0f);
  const bool stopped = slowing < kStopped;
  // The root keeps the slowing even over the distance: at 4 units slowing is 0.25 and the brake
  // 0.5. The last 0.06 units snap to 0, so that the hero stands instead of creeping.
  hero.movement->SetBrake(stopped ? 0 : std::sqrt(slowing));
  if (stopped && !waiting_) Animate(hero, waiting_ = true);
  return true;
}

void ShapeLesson::Animate(Hero& hero, bool waiting) {
  if (hero.animator)
    hero.animator->PlayById(waiting ? Hero::kIdleAnimation : Hero::kRunAnimation, true);
}

void ShapeLesson::Release(Hero& hero) {
  // Release runs on every frame without a hold; the exchanges let the food and the animation
  // restart only once.
  if (std::exchange(holding, false)) HoldFood(false);
  if (std::exchange(waiting_, false)) Animate(hero, false);
  HeroMovement& movement = *hero.movement;
  movement.SetBrake(
      engine::Mathf::MoveTowards(movement.Brake(), 1, kResumeRate * engine::Time::deltaTime()));
}

void ShapeLesson::ShowHint(bool dragUp) {
  hint = dragUp ? "up" : "down";
  // After one failed build hintMissing_ stops further attempts, and the lesson goes on without a
  // hand.
  if (!hintView_ && !hintMissing_) MakeHintView();
  if (hintView_) hintView_->Show(dragUp);
}

void ShapeLesson::MakeHintView() {
  engine::Canvas* canvas = Brevon::GameManager::Canvas();
  const auto prefab = engine::Resources::Load<engine::Prefab>(kHintTemplate);
  engine::GameObject* object =
      canvas && prefab ? engine::PrefabInstantiator::Instantiate(*prefab, canvas->transform())
                       : nullptr;
  hintView_ = object ? object->GetComponent<UiShapeHint>() : nullptr;
  if (hintView_) return;
  hintMissing_ = true;
  engine::Log::Warning(std::string("[ShapeLesson] No hand to show: ") +
                       (canvas ? "no UiShapeHint in " : "no canvas for ") + kHintTemplate);
}

void ShapeLesson::HideHint() {
  hint.clear();
  if (hintView_) hintView_->Hide();
}

void ShapeLesson::HoldFood(bool hold) {
  Followed* food = PlayGround::followed().get();
  if (!hold) {
    // Only food that this lesson stopped is set going again.
    if (std::exchange(foodHeld_, false) && food) food->Go();
    return;
  }
  // Food between the hero and the obstacle runs on past it, out of reach, and waits there.
  if (foodHeld_ || !food || food->Disabled()) return;
  // Food not yet past the far face keeps running, and Hold tries again on the next frame.
  if (gate_->Along(food->transform()->position()) <= gate_->depth) return;
  food->SetDisabled(true);
  foodHeld_ = true;
}
