#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Check.h"
#include "engine/core/Object.h"

namespace engine {

// "Ref<Type> dereferenced while empty or destroyed"; out of line, as only a failure needs it.
[[gnu::cold, gnu::noinline]] std::string DeadRefMessage(const std::type_info& type);

// Weak handle to an object or component: reads as null once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = static_cast<const Object*>(target)->weak_from_this();
  }
  Ref(const std::shared_ptr<T>& target) : Ref(target.get()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The target, or null when there is none or it has been destroyed.
  T* get() const {
    if (!target_ || life_.expired()) return nullptr;
    return static_cast<const Object*>(target_)->destroyed() ? nullptr : target_;
  }
  // The target; an empty or destroyed one is a programmer error (ENGINE_CHECK).
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get() == other.get();
  }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  // The target as U when it is one, else an empty handle.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  T* Checked() const {
    T* target = get();
    ENGINE_CHECK(target, DeadRefMessage(typeid(T)));
    return target;
  }

  T* target_ = nullptr;
  std::weak_ptr<const Object> life_;
};

}  // namespace engine
