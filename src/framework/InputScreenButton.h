#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Base.h"
#include "framework/ExecutionOrder.h"
#include "framework/InputManager.h"

namespace Brevon {

// An on-screen button that drives the hub button of its type while interactable.
class InputScreenButton : public Base,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
 public:
  InputManager::ButtonType type = InputManager::ButtonType::Jump;
  // Whether presses are accepted.
  bool intractable = true;
  // Shown only while not interactable, while interactable, and while pressed.
  engine::Ref<engine::GameObject> disabledImage;
  engine::Ref<engine::GameObject> normalImage;
  engine::Ref<engine::GameObject> pressImage;

  template <class F>
  void Fields(F& f) {
    // "type" names the component itself in a screen template.
    f("buttonType", type);
    f("intractable", intractable);
    f("disabledImage", disabledImage);
    f("normalImage", normalImage);
    f("pressImage", pressImage);
  }

  int ExecutionOrder() const override { return Brevon::ExecutionOrder::kInputScreenButton; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void LateUpdate() override;
  // A button switched off while pressed puts its hub button back to rest.
  void OnDisable() override;

 private:
  void Release();

  bool pressed_ = false;
};

}  // namespace Brevon
