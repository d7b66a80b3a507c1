#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"

namespace engine {

// The playback of one clip inside an Animation, under the name it was added with. Lives as
// long as its Animation.
class AnimationState : public Object {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  // The clip's length in seconds.
  float length() const { return clip_->length(); }
  // time / length; 0 for a clip without length.
  float normalizedTime() const;
  void SetNormalizedTime(float normalized) { time = normalized * length(); }

  // Seconds since the start; grows past the length as the clip loops.
  float time = 0;
  // Multiplies the game time the state advances by; negative plays backwards.
  float speed = 1;
  WrapMode wrapMode;
  // Whether it is playing.
  bool enabled = false;
  // Blend weight among the playing states.
  float weight = 0;

 private:
  friend class Animation;

  // The time within the clip that `time` maps to under the wrap mode.
  float WrappedTime() const;
  // Whether a Once clip has run off either end.
  bool Finished() const;

  std::shared_ptr<AnimationClip> clip_;
  // One target per curve of the clip, resolved when the state starts.
  std::vector<Ref<Transform>> targets_;
  // Started since the last animation pass: not advanced in its first one.
  bool fresh_ = false;
  bool fading_ = false;
  float fadeTarget_ = 0;
  // Weight per second.
  float fadeRate_ = 0;
};

}  // namespace engine
