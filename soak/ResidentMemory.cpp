#include "soak/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

int64_t ResidentBytes() {
  // statm gives sizes in pages: the whole program first, then the resident part.
  std::ifstream Statm("/proc/self/statm");
  int64_t Size = 0;
  int64_t Resident = 0;
  if (!(Statm >> Size >> Resident))
    return 0;
  return Resident * sysconf(_SC_PAGESIZE);
}
