#pragma once

#include <coroutine>
#include <cstddef>
#include <memory>

#include "engine/core/FramePool.h"

namespace engine {

// Part of every coroutine promise: a token that expires with the coroutine frame, so that
// whoever keeps a handle to resume later can tell whether the frame still exists. Frames and
// tokens live in FramePool.
struct CoroutineFrame {
  static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
  static void operator delete(void* frame, std::size_t size) noexcept {
    FramePool::Free(frame, size);
  }

  CoroutineFrame() { ++liveCount_; }
  ~CoroutineFrame() { --liveCount_; }
  CoroutineFrame(const CoroutineFrame&) = delete;
  CoroutineFrame& operator=(const CoroutineFrame&) = delete;

  // Routine and task frames not destroyed yet, in the whole process.
  static std::size_t liveCount() { return liveCount_; }

  std::shared_ptr<char> life = std::allocate_shared<char>(FramePoolAllocator<char>());

 private:
  // process-wide: counts frames that outlive their App too (the leak report).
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
    // A copy: libc++ 13 (the web build's) has no const resume.
    if (alive()) std::coroutine_handle<>(handle).resume();
  }
};

}  // namespace engine
