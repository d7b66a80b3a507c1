// MemoryInfo in a page: the WebAssembly heap (emscripten's malloc) and its memory.
#include "engine/platform/MemoryInfo.h"

#include <emscripten/heap.h>
#include <malloc.h>

namespace engine {

int MemoryInfo::systemMemorySize() {
  return static_cast<int>(emscripten_get_heap_max() / (1024 * 1024));
}

int MemoryInfo::graphicsMemorySize() {
  return 0;
}

std::int64_t MemoryInfo::totalAllocatedMemory() {
  return static_cast<std::int64_t>(mallinfo().uordblks);
}

std::int64_t MemoryInfo::totalReservedMemory() {
  return static_cast<std::int64_t>(emscripten_get_heap_size());
}

std::int64_t MemoryInfo::totalUnusedReservedMemory() {
  return totalReservedMemory() - totalAllocatedMemory();
}

}  // namespace engine
