/*
 * Drives the hero through its run as a state machine: Go starts or resumes movement, Impulsed
 * interrupts it, and Finish, Losing or Losed stop it. Combos build up through AddCombo into a
 * timed immortal phase with its own speed factors. Timed steps use delayed calls, which losing
 * cancels. Update eases the speed, keeps movement off outside Moving and detects the end of the
 * road.
 */
#include "world/Hero.h"

#include <algorithm>

#include "config/OroConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "flow/PlayInfo.h"
#include "framework/AudioManager.h"
#include "framework/ImageEx.h"
#include "world/Factory.h"
#include "world/Obstacle.h"
#include "world/Road.h"

REGISTER_COMPONENT_AS(Hero, "Hero");

namespace {

constexpr float kKnockBackSeconds = 1;
constexpr float kSpeedFactorRate = 2;
constexpr float kFinishShapeRate = 3;
constexpr float kFinishDistance = 1;
constexpr float kReviveSize = -10;

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  Brevon::AudioManager::PlaySound(clip);
}

}  // namespace

// Lists the parts that are not set, separated by commas; an empty string means the hero is
// complete.
std::string Hero::MissingParts() const {
  std::string missing;
  const auto note = [&missing](bool present, const char* name) {
    if (present) return;
    missing += (missing.empty() ? "" : ", ") + std::string(name);
  };
  note(static_cast<bool>(visula), "visula");
  note(static_cast<bool>(body), "body");
  note(static_cast<bool>(movement), "movement");
  return missing;
}

float Hero::Progress() const {
  return movement ? movement->Progress() : 0;
}

Hero* Hero::Setup(int heroId) {
  const Oro::HerosConfig::Hero* visual = Oro::Factory::Heros::GetVisual(heroId);
  // An unknown id leaves the template's look as it is.
  if (!visual) return this;
  if (body) body->material()->color = visual->color;
  if (face) face->sprite = visual->sprite;
  // Turned half round while waiting; Go turns it back to face the run.
  if (visula) visula->SetLocalEulerAngles({0, 180, 0});
  return this;
}

void Hero::Go() {
  if (state_ == StateMode::Losed) return;
  if (visula) visula->SetLocalEulerAngles({0, 0, 0});
  if (movement) movement->SetDisabled(false);
  // The run animation starts only from Ready; a resume after a knock-back just restores movement
  // and state.
  if (state_ == StateMode::Ready) PlayAnimation(kRunAnimation);
  SetState(StateMode::Moving);
}

void Hero::AddSize(float value) {
  if (!visula) return;
  const glm::vec2 bound = Oro::Config::Gameplay().scaleBound;
  const float size = std::clamp(visula->localScale().y + value, bound.x, bound.y);
  // Width and height always add up to 2, so growing taller makes the hero thinner: size 1.3 gives
  // a width of 0.7.
  visula->SetLocalScale({2 - size, size, 1});
}

void Hero::Impulsed() {
  // Knock-backs count only while moving, so a second hit during one cannot queue another Go.
  if (state_ != StateMode::Moving || imortal_) return;
  Oro::PlayInfo::result().combo = 0;
  SetState(StateMode::Impulsed);
  if (movement) {
    movement->SetDisabled(true);
    movement->Impulsed();
  }
  PlayAnimation(kImpulseAnimation);
  DelayCall(kKnockBackSeconds, [this] { Go(); });
  PlaySound(Oro::Factory::Sounds().contact);
}

void Hero::AddCombo() {
  const int comboCount = Oro::PlayInfo::level().comboCount;
  if (imortal_ || comboCount <= 0) return;
  int& combo = Oro::PlayInfo::result().combo;
  ++combo;
  // With comboCount 5, steps 1 to 4 play a sound and the fifth starts the combo. The sound index
  // is capped, so later steps repeat the last clip of a short list.
  if (combo < comboCount) {
    const auto& combos = Oro::Factory::Sounds().combos;
    if (!combos.empty()) PlaySound(combos[std::min<size_t>(combo, combos.size() - 1)]);
    return;
  }
  StartCombo();
}

void Hero::StartCombo() {
  const Oro::Model::Gameplay& gameplay = Oro::Config::Gameplay();
  imortal_ = true;
  Oro::PlayInfo::result().combo = 0;
  if (comboParticle) comboParticle->Play(true);
  Obstacle::SetAllDeactivate(true);
  PlaySound(Oro::Factory::Sounds().startCombo);
  destSpeedFactor = gameplay.comboSpeedFactors.x;
  // The phase winds down in stages. With a comboDuration of 5, the second speed factor applies
  // from 4 s, immortality ends at 5 s, and the target returns to 1 at 6 s.
  DelayCall(gameplay.comboDuration - 1, [this] {
    destSpeedFactor = Oro::Config::Gameplay().comboSpeedFactors.y;
    if (comboParticle) comboParticle->Stop(true);
  });
  DelayCall(gameplay.comboDuration, [this] { EndCombo(); });
}

void Hero::EndCombo() {
  imortal_ = false;
  DelayCall(1, [this] { destSpeedFactor = 1; });
  Obstacle::SetAllDeactivate(false);
  PlaySound(Oro::Factory::Sounds().endCombo);
}

void Hero::Losing() {
  // Cleared here because the cancellation below also drops the pending EndCombo that would have
  // done it.
  imortal_ = false;
  CancelDelayedCalls();
  SetState(StateMode::Losing);
}

void Hero::Revived() {
  // AddSize clamps, so this large negative step lands on the lower scale bound when the bounds are
  // less than 10 apart.
  AddSize(kReviveSize);
  if (movement) movement->Revived(0);
  // A full counter makes the next AddCombo start the combo at once. The state is not changed here;
  // moving again takes a call to Go.
  Oro::PlayInfo::result().combo = Oro::PlayInfo::level().comboCount;
  if (comboParticle) comboParticle->Stop(true);
}

void Hero::Losed() {
  CancelDelayedCalls();
  SetState(StateMode::Losed);
}

glm::vec4 Hero::GetAverageColor() const {
  if (!body) return glm::vec4(1);
  const engine::Material& material = body->drawnMaterial();
  return material.mainTexture ? Brevon::ImageEx::GetAverageColor(material.mainTexture)
                              : material.color;
}

void Hero::Update() {
  const float delta = engine::Time::deltaTime();
  if (movement) {
    // The factor changes by at most 2 per second, so going from 1 to 1.5 takes a quarter of a
    // second.
    movement->SetSpeedFactor(engine::Mathf::MoveTowards(movement->SpeedFactor(), destSpeedFactor,
                                                        kSpeedFactorRate * delta));
  }
  // The finished hero only eases back to its normal shape; returning here keeps Finish from
  // running again.
  if (state_ == StateMode::Finished) {
    if (visula) {
      visula->SetLocalScale(
          engine::Mathf::MoveTowards(visula->localScale(), glm::vec3(1), kFinishShapeRate * delta));
    }
    return;
  }
  if (!movement) return;
  // Repeated every frame, so movement enabled elsewhere does not last outside Moving.
  if (state_ != StateMode::Moving) movement->SetDisabled(true);
  // Without a road there is no end to reach.
  if (state_ == StateMode::Moving && !Road::path().empty() &&
      movement->Distance() < kFinishDistance) {
    Finish();
  }
}

void Hero::SetState(StateMode state) {
  // Stored before the event is raised, so a listener that changes the state again is not
  // overwritten afterwards.
  state_ = state;
  OnStateChanged.Invoke(state);
}

engine::AnimationState* Hero::PlayAnimation(int id) {
  return animator ? animator->PlayById(id, false) : nullptr;
}

void Hero::Finish() {
  movement->SetDisabled(true);
  SetState(StateMode::Finished);
  const engine::AnimationState* finish = PlayAnimation(kFinishAnimation);
  // Idle follows once the finish animation has played its length; without one the delay is zero.
  DelayCall(finish ? finish->length() : 0, [this] { PlayAnimation(kIdleAnimation); });
}

void Hero::CancelDelayedCalls() {
  StopAllRoutines();
}
