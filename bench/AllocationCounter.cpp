/*
 * Replaces the global new and delete with malloc and free; allocations add one to the shared
 * counter, and frees leave it alone.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
  AllocationCounter::Add();
  // malloc(0) may return null, which would look like exhausted memory, so an empty request takes
  // one byte.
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
