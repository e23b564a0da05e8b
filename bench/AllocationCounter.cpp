#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstddef>

// The C library's own allocator, which these entry points count and then call.
extern "C" {
void* __libc_malloc(size_t Size);
void* __libc_calloc(size_t Count, size_t Size);
void* __libc_realloc(void* Block, size_t Size);
}

namespace {

std::atomic<uint64_t> Allocations{0};

void Count() {
  Allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

uint64_t bench::HeapAllocationCount() {
  return Allocations.load(std::memory_order_relaxed);
}

extern "C" {

void* malloc(size_t Size) {
  Count();
  return __libc_malloc(Size);
}

void* calloc(size_t Count_, size_t Size) {
  Count();
  return __libc_calloc(Count_, Size);
}

void* realloc(void* Block, size_t Size) {
  Count();
  return __libc_realloc(Block, Size);
}

}  // extern "C"
