#pragma once

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Base.h"
#include "ui/UIProgressBar.h"

// Shows one value of the run or the profile: the animated gem counter, the level's name, the
// gems collected, the combo and fever bar, or the animated reward counter.
class UiPlayModelView : public Brevon::Base {
 public:
  enum class Type { ProfileGems = 0, LevelName = 1, CollectedGems = 2, Combo = 3, RewardGems = 4 };

  static constexpr float kRefreshSeconds = 0.1f;
  static constexpr float kCountSeconds = 1;
  // The fever bar hides this long before immortality ends.
  static constexpr float kFeverHideSeconds = 0.5f;

  Type type = Type::ProfileGems;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> progressImage;
  engine::Ref<Brevon::UIProgressBar> progressBar;
  engine::Ref<engine::ParticleSystem> particle;
  // The fever countdown runs.
  bool decreasing = false;

  template <class F>
  void Fields(F& f) {
    // "type" names the component in prefabs.
    f("viewType", type);
    f("label", label);
    f("progressImage", progressImage);
    f("progressBar", progressBar);
    f("particle", particle);
    f("decreasing", decreasing);
  }

  void Start() override;

 private:
  engine::Routine ProfileGems();
  engine::Routine CollectedGems();
  engine::Routine Combo();
  engine::Routine RewardGems();
  engine::Routine FeverCountdown();
  // One frame of counting the label from `from` to `to` over kCountSeconds while shaking
  // `shaken`; false once the count has ended at `to`.
  bool CountUp(float& t, int from, int to, engine::Transform& shaken, bool sound);
  void Show(int value);
  void ShowCombo();
  void SetBarColor(glm::vec4 color);
};
