/*
 * Maps a state's ever-growing playback time to a time within its clip, according to the wrap mode,
 * and tells when a Once clip has ended.
 */
#include "engine/render/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The wrap mode is read before the move empties `clip`, which holds because wrapMode is declared
// before clip_.
AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : wrapMode(clip->wrapMode()), clip_(std::move(clip)) {
  SetName(std::move(name));
  targets_.reserve(clip_->curves().size());  // a first play in a running level allocates nothing
}

float AnimationState::normalizedTime() const {
  return length() > 0 ? time / length() : 0;
}

float AnimationState::WrappedTime() const {
  const float clipLength = length();
  if (clipLength <= 0) return 0;
  switch (wrapMode) {
    case WrapMode::Loop: {
      const float cycle = std::fmod(time, clipLength);
      return cycle < 0 ? cycle + clipLength : cycle;
    }
    case WrapMode::PingPong: {
      // A cycle runs there and back: with length 2, time 3 gives 4 - 3 = 1.
      float cycle = std::fmod(time, 2 * clipLength);
      if (cycle < 0) cycle += 2 * clipLength;
      return cycle <= clipLength ? cycle : 2 * clipLength - cycle;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return std::clamp(time, 0.0f, clipLength);
}

bool AnimationState::Finished() const {
  return wrapMode == WrapMode::Once && (time >= length() || time < 0);
}

}  // namespace engine
