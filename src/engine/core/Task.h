#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/CoroutineFrame.h"
#include "engine/core/Wait.h"

namespace engine {

// Task coroutine frames that are suspended; the app destroys what is left at shutdown.
class TaskFrames {
 public:
  static void Add(std::coroutine_handle<> frame) { frames().insert(frame.address()); }
  static void Remove(std::coroutine_handle<> frame) { frames().erase(frame.address()); }
  static void DestroyAll();
  static size_t count() { return frames().size(); }

 private:
  static std::unordered_set<void*>& frames();
};

// Shared state of an asynchronous operation: its outcome and who waits for it.
template <class T>
class TaskState {
 public:
  bool done() const { return done_; }
  std::exception_ptr error() const { return error_; }

  void SetResult(T value) {
    value_ = std::move(value);
    Finish();
  }
  void SetException(std::exception_ptr error) {
    error_ = error;
    Finish();
  }
  const T& value() const { return *value_; }

  void Await(Resumption resumption) { waiters_.push_back(std::move(resumption)); }
  void OnDone(std::function<void()> callback) {
    if (done_) {
      callback();
    } else {
      callbacks_.push_back(std::move(callback));
    }
  }

 private:
  void Finish() {
    done_ = true;
    auto waiters = std::move(waiters_);
    auto callbacks = std::move(callbacks_);
    for (const auto& waiter : waiters) waiter.Resume();
    for (const auto& callback : callbacks) callback();
  }

  bool done_ = false;
  std::exception_ptr error_;
  std::optional<T> value_;
  std::vector<Resumption> waiters_;
  std::vector<std::function<void()>> callbacks_;
};

struct Unit {};

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskPromiseBase : CoroutineFrame {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  std::optional<T> result;
  std::exception_ptr error;

  TaskPromiseBase() = default;
  std::suspend_never initial_suspend() noexcept { return {}; }

  // The frame is destroyed before the waiters run, so nothing touches it afterwards.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
      auto state = handle.promise().state;
      auto error = handle.promise().error;
      auto result = std::move(handle.promise().result);
      TaskFrames::Remove(handle);
      handle.destroy();
      if (error) {
        state->SetException(error);
      } else {
        state->SetResult(std::move(*result));
      }
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }
};

}  // namespace detail

// An awaitable asynchronous operation, started at once. Continuations run on the main thread;
// an exception inside the task is rethrown to whoever awaits it.
template <class T = void>
class Task {
  using Value = std::conditional_t<std::is_void_v<T>, Unit, T>;

 public:
  struct promise_type : detail::TaskPromiseBase<Value> {
    promise_type() { TaskFrames::Add(std::coroutine_handle<promise_type>::from_promise(*this)); }
    Task get_return_object() { return Task(this->state); }
    template <class U = T>
    requires(!std::is_void_v<U>) void return_value(U value) { this->result = std::move(value); }
  };

  Task() = default;
  explicit Task(std::shared_ptr<TaskState<Value>> state) : state_(std::move(state)) {}

  bool IsCompleted() const { return !state_ || state_->done(); }
  bool IsFaulted() const { return state_ && state_->error() != nullptr; }
  std::exception_ptr Exception() const { return state_ ? state_->error() : nullptr; }
  // Calls back once the task has finished, at once when it already has.
  void OnDone(std::function<void()> callback) const {
    if (state_) {
      state_->OnDone(std::move(callback));
    } else {
      callback();
    }
  }

  bool await_ready() const noexcept { return IsCompleted(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) const {
    state_->Await(Resumption::Of(handle));
  }
  T await_resume() const {
    if (IsFaulted()) std::rethrow_exception(state_->error());
    if constexpr (!std::is_void_v<T>) return state_->value();
  }

 private:
  std::shared_ptr<TaskState<Value>> state_;
};

template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<Unit> {
  promise_type() { TaskFrames::Add(std::coroutine_handle<promise_type>::from_promise(*this)); }
  Task get_return_object() { return Task(this->state); }
  void return_void() { this->result = Unit{}; }
};

// Completes after `milliseconds` of real time, in the frame loop.
Task<> Delay(int milliseconds);

// A task that has already completed.
Task<> CompletedTask();

// A task that has already failed with `error`.
Task<> FailedTask(std::exception_ptr error);

}  // namespace engine
