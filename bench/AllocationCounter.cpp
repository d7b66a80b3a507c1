#include "AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <new>

namespace {

void* CountedBulletAlloc(size_t size) {
  AllocationCounter::Add();
  return std::malloc(size);
}
void BulletFree(void* memory) {
  std::free(memory);
}

// Before any benchmark makes a physics world.
const bool bulletCounted = [] {
  btAlignedAllocSetCustom(&CountedBulletAlloc, &BulletFree);
  return true;
}();

}  // namespace

void* operator new(std::size_t size) {
  AllocationCounter::Add();
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
