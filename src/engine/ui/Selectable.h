#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The tints a control gives its target graphic in each of its states.
struct ColorBlock {
  glm::vec4 normalColor{1.0f};
  glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  // Seconds of unscaled time a change of tint takes.
  float fadeDuration = 0.1f;

  template <class F>
  void Fields(F& f) {
    f("normalColor", normalColor);
    f("highlightedColor", highlightedColor);
    f("pressedColor", pressedColor);
    f("disabledColor", disabledColor);
    f("colorMultiplier", colorMultiplier);
    f("fadeDuration", fadeDuration);
  }
};

// Base of the controls: follows the pointer over it and tints its target graphic by state
// (normal, highlighted, pressed, disabled). It is disabled when not interactable itself or
// when a canvas group above it is not.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  // Tinted by state; the object's own graphic when not set.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  template <class F>
  void Fields(F& f) {
    f("interactable", interactable);
    f("targetGraphic", targetGraphic);
    f("colors", colors);
  }

  bool IsInteractable() const;
  State currentState() const;

  void OnEnable() override;
  void Update() override;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

 private:
  void ApplyState(bool instant);
  glm::vec4 StateColor(State state) const;

  bool pointerInside_ = false;
  bool pointerDown_ = false;
  State shownState_ = State::Normal;
};

}  // namespace engine
