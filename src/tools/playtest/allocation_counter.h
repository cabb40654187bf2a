#pragma once

// Counts the program's heap allocations, so that a level can say how many a tick makes. The
// count is kept by the program's own operator new (allocation_hooks.cpp); where those hooks are
// not linked in, nothing is counted and the count stays 0.

#include <atomic>
#include <cstdint>

namespace playtest {

class AllocationCounter {
 public:
  static std::uint64_t count() { return count_.load(std::memory_order_relaxed); }
  static void Note() { count_.fetch_add(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> count_{0};
};

}  // namespace playtest
