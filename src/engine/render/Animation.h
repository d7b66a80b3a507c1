#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationState.h"

namespace engine {

// The legacy clip player: named clips that animate this object and its children. Playing
// states advance with game time and are sampled each frame after every other Update; several
// states blend by weight while a cross-fade runs.
class Animation : public Component {
 public:
  // After every script's Update, so that the pose of this frame wins.
  static constexpr int kExecutionOrder = 10000;

  // The clip Play() plays, and the one started when the object becomes active.
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AnimationClip> clip);
  bool playAutomatically = true;

  // Adds a state for `clip` named `name` (the clip's own name when empty); a state of that
  // name is replaced.
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
  // The state named `name`, or null.
  AnimationState* GetState(std::string_view name) const;
  AnimationState* operator[](std::string_view name) const { return GetState(name); }
  const std::vector<std::shared_ptr<AnimationState>>& states() const { return states_; }

  // Plays the state at full weight and stops every other one. A state that is already
  // playing keeps its time; a stopped one starts from 0, shown at this frame's animation pass
  // (or the next one's when called after it). False when there is no such state.
  bool Play(std::string_view name);
  // Plays the default clip.
  bool Play();
  // Fades the state in over `fadeLength` seconds while the others fade out and stop.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  // Stops every state and rewinds it.
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;
  // Applies the playing states' pose at their current times now.
  void Sample();

  template <class F>
  void Fields(F& f) {
    f("clip", clip_);
    f("clips", clips_);
    f("playAutomatically", playAutomatically);
  }

  int ExecutionOrder() const override { return kExecutionOrder; }
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // One animated property of one target, summed over the playing states.
  struct Blend {
    Ref<Transform> target;
    AnimationClip::Property channel = AnimationClip::Property::LocalPosition;
    glm::vec4 sum{0.0f};
    float weight = 0;
    bool active = false;
    float activeWeight = -1;
  };

  // Starts a stopped state from 0 and binds its curves to their targets.
  void Begin(AnimationState& state);
  static void Halt(AnimationState& state);
  void Accumulate(const AnimationState& state);
  Blend& BlendFor(Transform* target, AnimationClip::Property channel);
  static void Apply(const Blend& blend);

  std::shared_ptr<AnimationClip> clip_;
  std::vector<std::shared_ptr<AnimationClip>> clips_;
  std::vector<std::shared_ptr<AnimationState>> states_;
  // Reused every frame.
  std::vector<Blend> blends_;
};

}  // namespace engine
