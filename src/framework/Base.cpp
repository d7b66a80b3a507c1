/*
 * Implements the shared component helpers over the engine's own calls, with delayed calls run as
 * routines and broadcasts passed on to IMessages.
 */
#include "framework/Base.h"

#include "engine/core/App.h"
#include "framework/IMessages.h"
#include "framework/Messages.h"

namespace Brevon {

engine::RectTransform* Base::rectTransform() const {
  return dynamic_cast<engine::RectTransform*>(transform());
}

engine::RectTransform* Base::parentRectTransform() const {
  return transform() ? dynamic_cast<engine::RectTransform*>(transform()->parent()) : nullptr;
}

bool Base::Visible() const {
  return gameObject()->activeSelf();
}

void Base::SetVisible(bool visible) {
  gameObject()->SetActive(visible);
}

void Base::DestroySelf(float delay) {
  engine::Destroy(gameObject(), delay);
}

void Base::DestroyScript(float delay) {
  engine::Destroy(this, delay);
}

void Base::DelayCall(float seconds, std::function<void()> callback) {
  if (seconds > 0.001f) {
    StartRoutine(CallAfter(seconds, std::move(callback)));
  } else {
    callback();
  }
}

// The callback is taken by value, so the routine owns it while it waits.
engine::Routine Base::CallAfter(float seconds, std::function<void()> callback) {
  co_await engine::Wait::Seconds(seconds);
  callback();
}

bool Base::ReceiveMessage(std::string_view message, const std::any& argument) {
  auto* receiver = dynamic_cast<IMessages*>(this);
  // Another message, or a component without IMessages, is reported as not handled.
  if (message != Messages::kMessageName || !receiver) return false;
  // Throws std::bad_any_cast if the argument holds another type than Messages::Param.
  receiver->OnMessage(std::any_cast<const Messages::Param&>(argument));
  return true;
}

}  // namespace Brevon
