#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationState.h"
#include "framework/Base.h"

namespace Brevon {

// Plays the clips of an animation player by numeric id, or at random from a weighted group,
// and remembers what it plays.
class SimpleAnimation : public Base {
 public:
  struct AnimationData {
    // A label for authors.
    std::string title;
    // The clip's name in the player.
    std::string name;
    std::shared_ptr<engine::AnimationClip> clip;
    int id = 0;
    int group = 0;
    // Weight within its group.
    int chance = 1;

    template <class F>
    void Fields(F& f) {
      f("title", title);
      f("name", name);
      f("clip", clip);
      f("id", id);
      f("group", group);
      f("chance", chance);
    }
  };

  enum class Mode { StopPrevious = 0, DiscardNext = 1 };

  engine::Ref<engine::Animation> target;
  std::vector<AnimationData> animations;

  template <class F>
  void Fields(F& f) {
    f("target", target);
    f("animations", animations);
  }

  // Plays the first entry with that id; with justOnce, a clip already started by that id is
  // left running. Null when no entry has the id.
  engine::AnimationState* PlayById(int id, bool justOnce);
  // A weighted random entry of the group; in DiscardNext mode a running clip is kept.
  engine::AnimationState* PlayRandom(int group, Mode mode);
  engine::AnimationState* Play(const AnimationData& anim);
  void Stop();

  engine::AnimationState* CurrentState() const { return currentState_.get(); }
  int CurrentId() const { return currentId_; }
  // Seconds left of the current clip.
  float animLength() const { return animLength_; }

  void Update() override;

 private:
  void RebuildGroup(int group);

  std::vector<const AnimationData*> groups_;
  int lastGroup_ = -1;
  float animLength_ = -1;
  engine::Ref<engine::AnimationState> currentState_;
  int currentId_ = -1;
};

}  // namespace Brevon
