/*
 * Prints the figures of a finished run to standard output and derives the verdict from its errors
 * and memory growth. The returned value matches the last line printed, PASS or FAIL.
 */
#include "soak/SoakReport.h"

#include <cinttypes>
#include <cstdio>

namespace soak {

using namespace zorv;

namespace {

double KiB(int64_t Bytes) {
  return static_cast<double>(Bytes) / 1024.0;
}

}  // namespace

bool ReportSoak(const TSoakFigures& Figures, bool LimitGrowth) {
  // Negative when the process shrank, which the signed format below shows and the limit accepts.
  const int64_t Growth = Figures.FinalResident - Figures.WarmUpResident;
  std::printf("refreshes        %" PRId64 "\n", Figures.Refreshes);
  std::printf("dataset changes  %" PRId64 "\n", Figures.Changes);
  std::printf("paints           %" PRId64 "\n", Figures.Paints);
  std::printf("progress events  %" PRId64 "\n", Figures.ProgressEvents);
  std::printf("warm-up steps    %" PRId64 "\n", Figures.WarmUpSteps);
  std::printf("warm-up RSS      %.0f KiB\n", KiB(Figures.WarmUpResident));
  std::printf("final RSS        %.0f KiB\n", KiB(Figures.FinalResident));
  std::printf("growth           %+.0f KiB (limit %.0f KiB%s)\n", KiB(Growth), KiB(AllowedGrowth),
              LimitGrowth ? "" : ", not applied");
  std::printf("elapsed          %.1f s\n", Figures.Seconds);
  std::printf("errors           %" PRId64 "%s%s\n", Figures.Errors,
              Figures.Errors ? ", first: " : "", Figures.FirstError.c_str());
  // The limit itself is excluded: growth of 1048576 bytes fails and 1048575 passes, though both
  // print as +1024 KiB. Errors fail the run even when the limit is not applied.
  const bool Passed = Figures.Errors == 0 && (!LimitGrowth || Growth < AllowedGrowth);
  std::printf("%s\n", Passed ? "PASS" : "FAIL");
  return Passed;
}

}  // namespace soak
