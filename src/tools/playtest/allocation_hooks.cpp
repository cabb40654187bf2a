// The program's operator new and delete: the standard ones, with every allocation counted.

#include <cstdlib>
#include <new>

#include "tools/playtest/allocation_counter.h"

namespace {

// Each request is counted once, however many tries it takes. When malloc fails, the installed
// new-handler runs and the loop tries again, so a handler that frees memory can rescue the
// request; with no handler left it throws bad_alloc.
void* Allocate(std::size_t size) {
  playtest::AllocationCounter::Note();
  // malloc(0) may return null, which the loop would take for a failure.
  if (size == 0) size = 1;
  for (;;) {
    if (void* memory = std::malloc(size)) return memory;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  playtest::AllocationCounter::Note();
  const std::size_t align = static_cast<std::size_t>(alignment);
  // aligned_alloc is given a whole multiple of the alignment: 20 bytes at 16 become (20 + 15) / 16
  // * 16 = 32, and 0 bytes count as 1 and become 16.
  const std::size_t rounded = ((size ? size : 1) + align - 1) / align * align;
  for (;;) {
    if (void* memory = std::aligned_alloc(align, rounded)) return memory;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Catches whatever the new-handler throws as well, since an exception leaving a noexcept function
// would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
// Memory from malloc and from aligned_alloc both goes back through free, so the sized and aligned
// forms need nothing more.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
