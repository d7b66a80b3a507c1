#pragma once

#include <cstddef>

namespace engine {

// The heap of coroutine frames and their life tokens for the whole process: a freed block goes
// to a free list of its size class and is handed out again, so that a routine or a delayed call
// started in steady play reuses the memory of an earlier one. Blocks larger than the largest
// class come from the heap. Free takes the size the block was allocated with.
class FramePool {
 public:
  static constexpr std::size_t kGranule = 64;
  static constexpr std::size_t kLargestPooled = 2048;

  static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size) noexcept;
};

// A standard allocator over FramePool, for the life tokens' shared state.
template <class T>
struct FramePoolAllocator {
  using value_type = T;

  FramePoolAllocator() = default;
  template <class U>
  FramePoolAllocator(const FramePoolAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) { return static_cast<T*>(FramePool::Allocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept {
    FramePool::Free(block, count * sizeof(T));
  }

  template <class U>
  bool operator==(const FramePoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine
