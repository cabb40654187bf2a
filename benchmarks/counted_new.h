#pragma once

// The program's operator new, counting every allocation, so that a benchmark can say how many
// its loop makes. Include this in exactly one file of a benchmark program.

#include <atomic>
#include <cstdlib>
#include <new>

namespace counted_new {

inline std::atomic<long> allocations{0};

}  // namespace counted_new

void* operator new(std::size_t size) {
  counted_new::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
