#pragma once

#include <cstdint>

#include "platform/ZorvPlatformExport.h"

namespace zorv {

// What the running process uses, as the system reports it: for programs that watch their own
// cost, such as the soak run and the benchmarks.

// The bytes of this process resident in memory now (VmRSS); 0 where the system does not tell.
ZORV_PLATFORM_EXPORT int64_t ResidentBytes();
// The processor time this process has used so far, user and system, in microseconds.
ZORV_PLATFORM_EXPORT int64_t ProcessorMicroseconds();

}  // namespace zorv
