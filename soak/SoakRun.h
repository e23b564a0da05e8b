#pragma once

#include <cstdint>
#include <string>

#include "soak/SoakForm.h"
#include "soak/SoakInputs.h"
#include "soak/SoakOptions.h"

namespace soak {

using namespace zorv;

// What a run did and what it cost.
struct TSoakFigures {
  int64_t Refreshes = 0;
  int64_t Changes = 0;
  int64_t Paints = 0;
  int64_t ProgressEvents = 0;
  // Exceptions that reached the application's handler, and the first one's message.
  int64_t Errors = 0;
  std::string FirstError;
  int64_t WarmUpSteps = 0;
  int64_t WarmUpResident = 0;
  int64_t FinalResident = 0;
  double Seconds = 0;
};

// Drives the soak form: each refresh moves the clock and keys on, posts the refresh timer's
// WM_TIMER to the bar's window and handles the events until the paint it caused is done; each
// change scrolls the table (Next, Prior, First, Last), edits and posts a record or closes and
// reopens the table, and moves the progress panel. Refreshes and changes are spread evenly.
class TSoakRun {
 public:
  explicit TSoakRun(const TSoakOptions& Options);
  ~TSoakRun();
  TSoakRun(const TSoakRun&) = delete;
  TSoakRun& operator=(const TSoakRun&) = delete;

  TSoakFigures Run();

 private:
  void Refresh();
  void Change(int64_t Index);
  // Handles events until the bar has nothing left to repaint (a few rounds at most).
  void PumpPaint();
  void ApplicationError(TObject* Sender, const Exception& E);

  const TSoakOptions FOptions;
  TSoakInputs FInputs;
  TSoakForm FForm;
  TSoakFigures FFigures;
};

}  // namespace soak
