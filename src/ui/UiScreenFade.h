#pragma once

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Base.h"

namespace Brevon {

// A veil over the game world and under the screens, for the moment the world changes under a
// state change (a new level built behind the home screen): Cover() fades it in, Reveal() out,
// on unscaled time. It never takes a press, and a cover that nobody reveals lifts by itself.
class UiScreenFade : public Base {
 public:
  // Seconds of a fade either way.
  static constexpr float kSeconds = 0.35f;
  // Seconds a full cover stays before it lifts by itself.
  static constexpr float kLongestCover = 1.0f;

  // The image on the same object when not given.
  engine::Ref<engine::Image> veil;

  template <class F>
  void Fields(F& f) {
    f("veil", veil);
  }

  // Fades the veil of the running game in; nothing without one.
  static void Cover();
  // Covers at once, for a change under a popup that already dims the world.
  static void CoverAtOnce();
  static void Reveal();
  // 0 clear, 1 covered.
  float amount() const { return amount_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  static UiScreenFade* Instance();
  void Show();

  float amount_ = 0;
  // +1 covering, -1 revealing, 0 at rest.
  float direction_ = 0;
  float covered_ = 0;
};

}  // namespace Brevon
