#pragma once

#include <coroutine>
#include <cstddef>
#include <memory>

namespace engine {

// Part of every coroutine promise: a token that expires with the coroutine frame, so that
// whoever keeps a handle to resume later can tell whether the frame still exists.
struct CoroutineFrame {
  CoroutineFrame() { ++liveCount_; }
  ~CoroutineFrame() { --liveCount_; }
  CoroutineFrame(const CoroutineFrame&) = delete;
  CoroutineFrame& operator=(const CoroutineFrame&) = delete;

  // Routine and task frames not destroyed yet, in the whole process.
  static std::size_t liveCount() { return liveCount_; }

  std::shared_ptr<char> life = std::make_shared<char>();

 private:
  static inline std::size_t liveCount_ = 0;
};

// A suspended coroutine and the token of its frame; resuming a dead frame does nothing.
struct Resumption {
  std::coroutine_handle<> handle;
  std::weak_ptr<char> life;

  template <class Promise>
  static Resumption Of(std::coroutine_handle<Promise> handle) {
    return {handle, handle.promise().life};
  }
  bool alive() const { return !life.expired(); }
  void Resume() const {
    if (alive()) handle.resume();
  }
};

}  // namespace engine
