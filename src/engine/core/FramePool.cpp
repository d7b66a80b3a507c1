#include "engine/core/FramePool.h"

#include <array>
#include <mutex>
#include <new>

namespace engine {

namespace {

constexpr std::size_t kClasses = FramePool::kLargestPooled / FramePool::kGranule;

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every frame comes from the heap, so that a frame used after it was
// freed is still caught.
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

bool Pooled(std::size_t size) {
  return kPooling && size <= FramePool::kLargestPooled;
}

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::mutex mutex;
  std::array<FreeBlock*, kClasses> free{};
};

Pool& ThePool() {
  // process-wide: frames may be freed after static destructors, so it is never destroyed.
  static Pool* pool = new Pool;
  return *pool;
}

std::size_t ClassOf(std::size_t size) {
  return size == 0 ? 0 : (size - 1) / FramePool::kGranule;
}

std::size_t BytesOf(std::size_t sizeClass) {
  return (sizeClass + 1) * FramePool::kGranule;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
  if (!Pooled(size)) return ::operator new(size);
  const std::size_t sizeClass = ClassOf(size);
  Pool& pool = ThePool();
  {
    std::lock_guard lock(pool.mutex);
    if (FreeBlock* block = pool.free[sizeClass]) {
      pool.free[sizeClass] = block->next;
      return block;
    }
  }
  return ::operator new(BytesOf(sizeClass));
}

void FramePool::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!Pooled(size)) {
    ::operator delete(block);
    return;
  }
  const std::size_t sizeClass = ClassOf(size);
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = pool.free[sizeClass];
  pool.free[sizeClass] = freed;
}

}  // namespace engine
