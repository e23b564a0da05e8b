#pragma once

#include <cstdint>

// The resident memory of this process in KiB, as the kernel reports it (VmRSS).
int64_t ResidentKiB();
// The processor time this process has used so far, user and system, in microseconds.
int64_t ProcessorMicroseconds();
