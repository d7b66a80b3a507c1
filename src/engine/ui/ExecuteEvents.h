#pragma once

#include <exception>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Delivers a UI event to the components of an object that implement its handler interface,
// or to the nearest ancestor that has one. Only active and enabled components receive
// events; an exception in one handler is logged and does not stop the others.
class ExecuteEvents {
 public:
  // Calls `call(handler)` on each receiving component of `target`; whether there was one.
  template <class Handler, class Call>
  static bool Execute(GameObject* target, const Call& call) {
    if (!target || target->destroyed()) return false;
    bool handled = false;
    // By index and holding each component: handlers may add or remove components.
    for (size_t i = 0; i < target->components().size(); ++i) {
      std::shared_ptr<Component> component = target->components()[i];
      auto* handler = dynamic_cast<Handler*>(component.get());
      if (!handler || !component->isActiveAndEnabled()) continue;
      handled = true;
      try {
        call(*handler);
      } catch (...) {
        Log::Exception(std::current_exception());
      }
    }
    return handled;
  }

  template <class Handler>
  static bool CanHandle(const GameObject* target) {
    if (!target || target->destroyed()) return false;
    for (const auto& component : target->components()) {
      if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) return true;
    }
    return false;
  }

  // `start` or its nearest ancestor that can handle the event, or null.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* start) {
    for (Transform* node = start ? start->transform() : nullptr; node; node = node->parent()) {
      if (CanHandle<Handler>(node->gameObject())) return node->gameObject();
    }
    return nullptr;
  }

  // Delivers the event to GetEventHandler(start); returns that object, or null.
  template <class Handler, class Call>
  static GameObject* ExecuteHierarchy(GameObject* start, const Call& call) {
    GameObject* target = GetEventHandler<Handler>(start);
    Execute<Handler>(target, call);
    return target;
  }
};

}  // namespace engine
