#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace Brevon {

// The framework's base component: visibility, self-destruction and delayed calls.
class Base : public engine::Component {
 public:
  // The object's transform as a UI rectangle, or null for a plain transform.
  engine::RectTransform* rectTransform() const;
  // The parent's transform as a UI rectangle, or null.
  engine::RectTransform* parentRectTransform() const;

  // Whether the object itself is set active; subclasses may show and hide differently.
  virtual bool Visible() const;
  virtual void SetVisible(bool visible);

  // Destroys the whole object after `delay` seconds of game time.
  void DestroySelf(float delay = 0);
  // Destroys only this component after `delay` seconds of game time.
  void DestroyScript(float delay = 0);

  // Calls `callback` once after `seconds` of game time, or at once for 0.001 s or less. The
  // call dies with this component and with the deactivation of its object.
  void DelayCall(float seconds, std::function<void()> callback);

  // Routes the "OnMessage" broadcast to components that implement IMessages.
  bool ReceiveMessage(std::string_view message, const std::any& argument) override;

 private:
  static engine::Routine CallAfter(float seconds, std::function<void()> callback);
};

}  // namespace Brevon
