#include "platform/core/private/ProcessUsage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace zorv {

int64_t ResidentBytes() {
  // statm gives sizes in pages: the whole program first, then the resident part.
  std::ifstream Statm("/proc/self/statm");
  int64_t Size = 0;
  int64_t Resident = 0;
  if (!(Statm >> Size >> Resident))
    return 0;
  return Resident * sysconf(_SC_PAGESIZE);
}

int64_t ProcessorMicroseconds() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  const auto Micro = [](const timeval& T) { return T.tv_sec * 1'000'000LL + T.tv_usec; };
  return Micro(Usage.ru_utime) + Micro(Usage.ru_stime);
}

}  // namespace zorv
