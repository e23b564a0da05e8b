/*
 * Asks the kernel for this process's memory and processor use anew on each call.
 */
#include "bench/ResidentMemory.h"

#include <sys/resource.h>

#include <fstream>
#include <string>

int64_t ResidentKiB() {
  std::ifstream Status("/proc/self/status");
  std::string Key;
  while (Status >> Key) {
    if (Key == "VmRSS:") {
      int64_t Value = 0;
      Status >> Value;
      return Value;
    }
    // Drops the rest of the line, so the next word read is a key.
    Status.ignore(1 << 16, '\n');
  }
  return -1;
}

int64_t ProcessorMicroseconds() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  const auto Micro = [](const timeval& T) { return T.tv_sec * 1'000'000LL + T.tv_usec; };
  return Micro(Usage.ru_utime) + Micro(Usage.ru_stime);
}
