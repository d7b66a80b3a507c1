#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/CoroutineFrame.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace engine {

// A coroutine owned by a component (Component::StartRoutine). It runs at once up to its first
// wait, dies with its component and stops when the component's object is deactivated.
class Routine {
 public:
  struct promise_type : CoroutineFrame {
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Log::Exception(std::current_exception()); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  bool done() const { return !handle_ || handle_.done(); }

 private:
  friend class Component;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  // Never resumed again; the frame itself is released by whoever holds the routine.
  void Cancel() {
    if (handle_) handle_.promise().life.reset();
  }
  void Destroy() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
