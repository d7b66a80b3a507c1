/*
 * Polls the player each frame and starts the next clip once it has stopped.
 */
#include "framework/SequentialAnimation.h"

#include "engine/assets/ComponentRegistry.h"

REGISTER_COMPONENT_AS(Brevon::SequentialAnimation, "SequentialAnimation");

namespace Brevon {

// Needs target to be set; Update checks that before calling.
engine::AnimationState* SequentialAnimation::Play(const AnimationData& anim) {
  target->CrossFade(anim.name, kCrossFade);
  currState_ = target->GetState(anim.name);
  return currState_.get();
}

void SequentialAnimation::Update() {
  if (!target || target->isPlaying() || animations.empty()) return;
  // With three entries, index 2 wraps to (2 + 1) % 3 = 0.
  currIndex_ = (currIndex_ + 1) % static_cast<int>(animations.size());
  Play(animations[static_cast<size_t>(currIndex_)]);
}

}  // namespace Brevon
