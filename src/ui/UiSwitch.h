#pragma once

#include <glm/glm.hpp>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/Base.h"

namespace Brevon {

// The look of an on/off switch, following its toggle: the track takes the state's colour, the
// knob slides to that end and the "ON" or "OFF" label shows on the other, on unscaled time.
class UiSwitch : public Base {
 public:
  static constexpr float kSlideSeconds = 0.12f;

  // The object's own toggle when not set.
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Image> track;
  engine::Ref<engine::RectTransform> knob;
  engine::Ref<engine::GameObject> onLabel;
  engine::Ref<engine::GameObject> offLabel;
  glm::vec4 onColor{0.22f, 0.76f, 0.36f, 1.0f};
  glm::vec4 offColor{0.62f, 0.6f, 0.7f, 1.0f};
  // The knob's x from the track's centre: minus this when off, plus when on.
  float knobTravel = 38;

  template <class F>
  void Fields(F& f) {
    f("toggle", toggle);
    f("track", track);
    f("knob", knob);
    f("onLabel", onLabel);
    f("offLabel", offLabel);
    f("onColor", onColor);
    f("offColor", offColor);
    f("knobTravel", knobTravel);
  }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  // Shows `on` at once, or starts the slide to it.
  void Follow(bool on, bool atOnce);
  void Paint(float onness);

  bool shownOn_ = false;
  // 0 off ... 1 on, where the knob and colour stand now.
  float onness_ = 0;
};

}  // namespace Brevon
