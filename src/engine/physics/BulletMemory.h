#pragma once

#include <cstddef>

namespace engine {

// Bullet's heap for the whole process: a block Bullet frees goes to a free list of its size
// class and is handed out again, so a world that steps, makes and drops contact pairs reuses
// memory instead of allocating. Blocks larger than the largest class come from the heap. It
// is installed before main, ahead of any Bullet allocation.
class BulletMemory {
 public:
  static constexpr std::size_t kGranule = 16;
  static constexpr std::size_t kLargestPooled = 1024;

  static void* Allocate(std::size_t size);
  static void Free(void* block);
};

}  // namespace engine
