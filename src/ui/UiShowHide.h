#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/EnabledSet.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Base.h"

namespace Brevon {

// Moves, scales and fades a UI element in (show) and out (hide) along a curve, on unscaled
// time. When created the element captures its laid-out pose and parks at its entry pose. It
// fades through its canvas group (one is added when the element has none) and enables its
// optional Animation only while shown.
class UiShowHide : public Base {
 public:
  // Canvas units an element travels along its direction.
  static constexpr float kTravel = 600;
  // Seconds of every show or hide animation.
  static constexpr float kDuration = 1;
  // Seconds after the hide delay at which a hiding element's screen may go.
  static constexpr float kHideWait = 0.5f;

  // How the element enters or leaves.
  struct Config {
    // Seconds before the animation begins.
    float delay = 0;
    engine::AnimationCurve curve;
    // Entry: the element comes from this far back; exit: it goes this far; times kTravel.
    glm::vec3 direction{0.0f};
    // Scale at the entry or exit pose.
    glm::vec3 scale{1.0f};
    // Alpha at the entry or exit pose.
    float alpha = 0;

    template <class F>
    void Fields(F& f) {
      f("delay", delay);
      f("curve", curve);
      f("direction", direction);
      f("scale", scale);
      f("alpha", alpha);
    }
  };

  // A pose: canvas group alpha, anchored position (z 0) and local scale.
  struct State {
    float alpha = 1;
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
  };

  // Shared preset for showing, replacing startConfig's curve and pose; 0 or less for none.
  int startConfigId = 0;
  Config startConfig;
  // Shared preset for hiding; 0 or less for none.
  int hideConfigId = 0;
  Config hideConfig;

  template <class F>
  void Fields(F& f) {
    f("startConfigId", startConfigId);
    f("startConfig", startConfig);
    f("hideConfigId", hideConfigId);
    f("hideConfig", hideConfig);
  }

  // Schedules the show; a show always starts from the entry pose.
  void Show();
  // Stops input at once and schedules the hide from the present pose; returns the hide delay
  // plus kHideWait.
  float Hide();
  // Moves where the show ends (the element's anchored position when shown), keeping any move
  // under way in step.
  void SetRestingPosition(glm::vec2 position);
  glm::vec2 RestingPosition() const { return initiate_.position; }
  // Whether the element takes input: true once shown, false from Hide() on.
  bool Visible() const override;
  void SetVisible(bool visible) override;

  // Shows every active element at or below `parent`.
  static void ShowAll(engine::Transform& parent);
  // Hides every active element at or below `parent`; returns the longest Hide() result, or 0.
  static float HideAll(engine::Transform& parent);
  // Applies preset `id` (curve, direction, scale, alpha) to `dest`; returns dest's delay plus
  // the preset's, or dest's alone when there is no such preset.
  static float GetConfigById(Config& dest, int id);
  // The active elements, in the order they became active.
  static const std::vector<UiShowHide*>& all() { return engine::EnabledSet<UiShowHide>::items(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  State CaptureState() const;
  void PerformState();
  State EntryPose() const;
  State ExitPose() const;
  void StartShow();
  void StartHide();
  void SetAnimatorEnabled(bool enabled) const;
  void Unregister();

  // Seconds into the running animation; kDuration or more when none runs.
  float timer_ = kDuration;
  // Seconds left before showhideFunc_ runs.
  float delayTime_ = 0;
  engine::AnimationCurve curve_;
  State initiate_;
  State current_;
  State destination_;
  std::function<void()> showhideFunc_;
  std::function<void()> endFunc_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Animation> animator_;
};

}  // namespace Brevon
