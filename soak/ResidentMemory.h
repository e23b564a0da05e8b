#pragma once

#include <cstdint>

// The bytes of this process that are resident in memory now (VmRSS), read from /proc; 0 where
// the system does not tell.
int64_t ResidentBytes();
