#pragma once

#include <cstdint>

namespace bench {

// The number of heap allocations (malloc, calloc, realloc, operator new) the process has
// made so far, counted by this program's own allocation entry points.
uint64_t HeapAllocationCount();

}  // namespace bench
