#pragma once

#include <string>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "framework/Base.h"
#include "ui/UiParticle.h"

namespace Brevon {

// A button that sparkles while usable, fades as a whole when not, and squashes on press and
// bounces back on release.
class UiJuicyButton : public Base,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
 public:
  // Scale while held, and the overshoot of the bounce after release.
  static constexpr float kPressedScale = 0.92f;
  static constexpr float kBounce = 0.12f;
  static constexpr float kBounceSeconds = 0.35f;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> caption;
  // The first of each in the button's subtree; either may be missing.
  engine::Ref<UiParticle> particle;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // Alpha of the whole button while it takes no clicks.
  float disabledColorAlpha = 1;
  engine::Event<> onClick;

  template <class F>
  void Fields(F& f) {
    f("button", button);
    f("caption", caption);
    f("disabledColorAlpha", disabledColorAlpha);
  }

  void SetText(const std::string& text);
  void SetInteractable(bool value);
  void SetActive(bool value);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  bool pressed_ = false;
  // Seconds since release; the bounce runs while below kBounceSeconds.
  float sinceRelease_ = kBounceSeconds;
};

}  // namespace Brevon
