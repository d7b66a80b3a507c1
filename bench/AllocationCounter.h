#pragma once

#include <atomic>
#include <cstddef>

// Counts heap allocations made by the whole benchmark process (global operator new; Bullet's
// heap, engine::BulletMemory, takes what its pools lack from operator new too).
class AllocationCounter {
 public:
  static std::size_t count() { return count_.load(std::memory_order_relaxed); }
  static void Add() { count_.fetch_add(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::size_t> count_{0};
};
