#pragma once

#include <any>
#include <string_view>

namespace engine {
class Component;
}

namespace Brevon {

// A typed message delivered down an object hierarchy to the IMessages receivers.
class Messages {
 public:
  static constexpr std::string_view kMessageName = "OnMessage";

  struct Param {
    std::any type = 0;
    std::any value;

    // True when `type` holds a value of the same type that compares equal.
    template <class T>
    bool Is(const T& expected) const {
      const T* held = std::any_cast<T>(&type);
      return held && *held == expected;
    }
    // The payload as a T; an empty T when there is none. Another type is a programming error
    // and throws std::bad_any_cast.
    template <class T>
    T As() const {
      return value.has_value() ? std::any_cast<T>(value) : T{};
    }
  };

  // Delivers Param{type, parameter} to the sender's object and all its active descendants.
  static void BroadcastMessage(const engine::Component& sender, std::any type,
                               std::any parameter = {});
  static void Broadcast(const engine::Component& sender, std::any type, std::any parameter = {}) {
    BroadcastMessage(sender, std::move(type), std::move(parameter));
  }
};

}  // namespace Brevon
