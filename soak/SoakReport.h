#pragma once

#include "soak/SoakRun.h"

namespace soak {

using namespace zorv;

// Resident memory may grow by less than this between the warm-up and the end of a run.
inline constexpr int64_t AllowedGrowth = 1024 * 1024;

// Prints the figures of a run; true when it passed: no error reached the application and, with
// LimitGrowth, memory grew by less than AllowedGrowth.
bool ReportSoak(const TSoakFigures& Figures, bool LimitGrowth);

}  // namespace soak
