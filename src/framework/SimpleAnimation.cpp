/*
 * Starts clips through Play, which records the id, the player's state and the clip length that
 * Update then counts down. PlayById searches the list directly, while PlayRandom draws from a
 * weighted pool cached for the last group asked for.
 */
#include "framework/SimpleAnimation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT_AS(Brevon::SimpleAnimation, "SimpleAnimation");

namespace Brevon {

engine::AnimationState* SimpleAnimation::Play(const AnimationData& anim) {
  currentId_ = anim.id;
  if (target) target->Play(anim.name);
  currentState_ = target ? target->GetState(anim.name) : nullptr;
  animLength_ = currentState_ ? currentState_->length() : 0;
  return currentState_.get();
}

engine::AnimationState* SimpleAnimation::PlayById(int id, bool justOnce) {
  if (justOnce && id == currentId_) return CurrentState();
  for (const AnimationData& entry : animations) {
    if (entry.id != id) continue;
    // Makes the next PlayRandom rebuild its pool for groups from 0 up.
    lastGroup_ = -1;
    return Play(entry);
  }
  return nullptr;
}

void SimpleAnimation::RebuildGroup(int group) {
  lastGroup_ = group;
  groups_.clear();
  for (const AnimationData& entry : animations) {
    if (entry.group != group) continue;
    // Chances 1 and 3 give four slots, so the second entry is drawn three times in four. The slots
    // point into animations, which must not reallocate while the pool is in use.
    for (int i = 0; i < entry.chance; ++i) groups_.push_back(&entry);
  }
}

engine::AnimationState* SimpleAnimation::PlayRandom(int group, Mode mode) {
  if (group != lastGroup_) RebuildGroup(group);
  if (mode == Mode::DiscardNext && animLength_ > 0) return CurrentState();
  if (groups_.empty()) return CurrentState();
  const AnimationData& chosen =
      *groups_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(groups_.size())))];
  // Drawing the current id again does not restart the clip; only its countdown is renewed.
  if (chosen.id != currentId_) return Play(chosen);
  animLength_ = currentState_ ? currentState_->length() : 0;
  return CurrentState();
}

void SimpleAnimation::Stop() {
  if (!target || !target->isPlaying()) return;
  target->Rewind();
  target->Stop();
  // Lets PlayById with justOnce start the same id again.
  currentId_ = -1;
}

void SimpleAnimation::Update() {
  animLength_ -= engine::Time::deltaTime();
}

}  // namespace Brevon
