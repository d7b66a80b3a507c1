#pragma once

#include <string>
#include <vector>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationState.h"
#include "framework/Base.h"

namespace Brevon {

// Loops through a list of clips of an animation player: whenever the player stops, the next
// entry cross-fades in.
class SequentialAnimation : public Base {
 public:
  struct AnimationData {
    std::string name;
    template <class F>
    void Fields(F& f) {
      f("name", name);
    }
  };

  static constexpr float kCrossFade = 0.1f;

  engine::Ref<engine::Animation> target;
  std::vector<AnimationData> animations;

  template <class F>
  void Fields(F& f) {
    f("target", target);
    f("animations", animations);
  }

  // Cross-fades to one entry, stopping all other clips.
  engine::AnimationState* Play(const AnimationData& anim);
  void Update() override;

  int currIndex() const { return currIndex_; }
  engine::AnimationState* currState() const { return currState_.get(); }

 private:
  int currIndex_ = 0;
  engine::Ref<engine::AnimationState> currState_;
};

}  // namespace Brevon
