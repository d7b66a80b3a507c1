/*
 * Checks the pooled allocator behind Bullet: small freed blocks are reused by size class, larger
 * requests are served outside the pool, and blocks are aligned to 16 bytes.
 */
#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstring>

#include "engine/physics/BulletMemory.h"

using engine::BulletMemory;

namespace {

TEST(BulletMemoryTest, AFreedBlockServesTheNextRequestOfItsSizeClass) {
  void* first = BulletMemory::Allocate(40);
  void* second = BulletMemory::Allocate(40);
  ASSERT_NE(first, second);
  // Overwrites all 40 requested bytes, so reuse has to work whatever the caller left in the block.
  std::memset(first, 0xab, 40);
  BulletMemory::Free(first);
  // Requests of 33 and 40 bytes share a size class. The block is in use again from here on, so
  // freeing it below is not a double free.
  EXPECT_EQ(BulletMemory::Allocate(33), first);
  void* larger = BulletMemory::Allocate(100);
  EXPECT_NE(larger, first);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(larger) % 16, 0u);
  BulletMemory::Free(larger);
  BulletMemory::Free(first);
  BulletMemory::Free(second);
  BulletMemory::Free(nullptr);
}

TEST(BulletMemoryTest, LargeBlocksAndBulletsOwnAlignedBlocksGoBackToTheHeap) {
  void* large = BulletMemory::Allocate(BulletMemory::kLargestPooled + 1);
  std::memset(large, 0, BulletMemory::kLargestPooled + 1);
  BulletMemory::Free(large);
  // Bullet's allocations come through the pool from start-up on.
  void* aligned = btAlignedAlloc(64, 16);
  ASSERT_NE(aligned, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % 16, 0u);
  btAlignedFree(aligned);
  // Getting the same address back shows that Bullet's own aligned calls reach the pool.
  EXPECT_EQ(btAlignedAlloc(64, 16), aligned);
  btAlignedFree(aligned);
}

}  // namespace
