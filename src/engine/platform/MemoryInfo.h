#pragma once

#include <cstdint>

namespace engine {

// Memory figures of the device and of this process's allocator.
class MemoryInfo {
 public:
  // Megabytes of system memory; 0 when unknown.
  static int systemMemorySize();
  // Megabytes of graphics memory; 0 when the driver does not say.
  static int graphicsMemorySize();
  // Bytes the allocator has handed out, holds from the system, and holds unused.
  static std::int64_t totalAllocatedMemory();
  static std::int64_t totalReservedMemory();
  static std::int64_t totalUnusedReservedMemory();
};

}  // namespace engine
