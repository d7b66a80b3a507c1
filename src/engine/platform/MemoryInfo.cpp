/*
 * Asks sysconf for the system's memory and glibc's mallinfo2 for the heap figures, anew on each
 * call.
 */
#include "engine/platform/MemoryInfo.h"

#include <malloc.h>
#include <unistd.h>

namespace engine {

int MemoryInfo::systemMemorySize() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened to 64 bits before multiplying: 4194304 pages of 4096 bytes give 16384.
  return static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024));
}

int MemoryInfo::graphicsMemorySize() {
  return 0;
}

std::int64_t MemoryInfo::totalAllocatedMemory() {
  const struct mallinfo2 info = mallinfo2();
  // Large blocks mapped on their own (hblkhd) are not part of the arena figures, so they are added
  // here and to the reserved total.
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

std::int64_t MemoryInfo::totalReservedMemory() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<std::int64_t>(info.arena + info.hblkhd);
}

std::int64_t MemoryInfo::totalUnusedReservedMemory() {
  return static_cast<std::int64_t>(mallinfo2().fordblks);
}

}  // namespace engine
