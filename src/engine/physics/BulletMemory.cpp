#include "engine/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace engine {

namespace {

constexpr std::size_t kClasses = BulletMemory::kLargestPooled / BulletMemory::kGranule;
constexpr std::size_t kUnpooled = kClasses;
// Tells the pool's blocks from any Bullet made with the default heap before it was installed.
constexpr std::uint64_t kMagic = 0x4f524f42554c4c54;

// In front of every block; its size keeps the block as aligned as the heap's own.
struct alignas(16) Header {
  std::uint64_t magic;
  std::uint64_t sizeClass;
};

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::mutex mutex;
  std::array<FreeBlock*, kClasses> free{};
};

Pool& ThePool() {
  // process-wide: Bullet may free after static destructors, so it is never destroyed.
  static Pool* pool = new Pool;
  return *pool;
}

void* Fresh(std::size_t bytes, std::size_t sizeClass) {
  auto* header = static_cast<Header*>(::operator new(sizeof(Header) + bytes));
  *header = {kMagic, sizeClass};
  return header + 1;
}

const bool installed = [] {
  btAlignedAllocSetCustom(&BulletMemory::Allocate, &BulletMemory::Free);
  return true;
}();

}  // namespace

void* BulletMemory::Allocate(std::size_t size) {
  if (size > kLargestPooled) return Fresh(size, kUnpooled);
  const std::size_t sizeClass = size == 0 ? 0 : (size - 1) / kGranule;
  Pool& pool = ThePool();
  {
    std::lock_guard lock(pool.mutex);
    if (FreeBlock* block = pool.free[sizeClass]) {
      pool.free[sizeClass] = block->next;
      return block;
    }
  }
  return Fresh((sizeClass + 1) * kGranule, sizeClass);
}

void BulletMemory::Free(void* block) {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  if (header->magic != kMagic) return std::free(block);
  if (header->sizeClass == kUnpooled) return ::operator delete(header);
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = pool.free[header->sizeClass];
  pool.free[header->sizeClass] = freed;
}

}  // namespace engine
