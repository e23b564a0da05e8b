/*
 * Interleaves refreshes and table changes in one loop of steps and gathers counts, memory and time
 * in FFigures. Each step performs what DueAfter says is owed by then, with the counts in FFigures
 * serving as both result and progress. They are not reset, so a second Run on the same object
 * would find its work already done.
 */
#include "soak/SoakRun.h"

#include <algorithm>
#include <chrono>

#include "platform/controls/Application.h"
#include "platform/core/private/ProcessUsage.h"
#include "platform/data/Field.h"

namespace soak {

using namespace zorv;

namespace {

// The bar's refresh timer; its ticks arrive as WM_TIMER with this identifier.
constexpr WPARAM RefreshTimerId = 1;
constexpr int MaxPaintRounds = 8;

// How many of Total actions are due once Step of Steps steps are done, spread evenly.
int64_t DueAfter(int64_t Step, int64_t Steps, int64_t Total) {
  // Multiplying before dividing makes the last step reach Total exactly: 3 actions over 10 steps
  // fall due at steps 4, 7 and 10.
  return Steps == 0 ? 0 : Step * Total / Steps;
}

}  // namespace

// FInputs is declared before FForm, so the clock and key source are in place before the bar is
// built and stay until it is gone.
TSoakRun::TSoakRun(const TSoakOptions& Options) : FOptions(Options) {
  Application->OnException = TExceptionEvent(this, &TSoakRun::ApplicationError);
  PumpPaint();
}

TSoakRun::~TSoakRun() {
  // The handler holds this object's address, so it must not stay set once the object is gone.
  Application->OnException = {};
}

TSoakFigures TSoakRun::Run() {
  const int64_t Steps = std::max(FOptions.Refreshes, FOptions.Changes);
  // Capped at Steps so that the loop reaches the measuring point; the defaults give 1000000 steps
  // and a measurement after 100000.
  FFigures.WarmUpSteps = std::min(Steps, FOptions.WarmUpSteps.value_or(Steps / 10));
  const auto Start = std::chrono::steady_clock::now();
  for (int64_t Step = 1; Step <= Steps; ++Step) {
    while (FFigures.Refreshes < DueAfter(Step, Steps, FOptions.Refreshes))
      Refresh();
    while (FFigures.Changes < DueAfter(Step, Steps, FOptions.Changes))
      Change(FFigures.Changes);
    if (Step == FFigures.WarmUpSteps)
      FFigures.WarmUpResident = ResidentBytes();
  }
  if (FFigures.WarmUpSteps == 0)
    FFigures.WarmUpResident = ResidentBytes();
  FFigures.FinalResident = ResidentBytes();
  FFigures.Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  FFigures.Paints = FForm.GetPaints();
  FFigures.ProgressEvents = FForm.GetProgressEvents();
  return FFigures;
}

void TSoakRun::Refresh() {
  // The inputs move first so that the tick finds a new time; PostMessage only queues it, and
  // PumpPaint has it handled.
  FInputs.Step();
  PostMessage(FForm.GetBar()->GetHandle(), WM_TIMER, RefreshTimerId, 0);
  PumpPaint();
  ++FFigures.Refreshes;
}

void TSoakRun::PumpPaint() {
  Application->ProcessMessages();
  // The cap ends the wait, after eight rounds in all, even if the bar keeps asking for repaints.
  for (int Round = 1; Round < MaxPaintRounds && !FForm.GetBar()->GetUpdateRegion().IsEmpty();
       ++Round)
    Application->ProcessMessages();
}

void TSoakRun::Change(int64_t Index) {
  TTable* Table = FForm.GetTable();
  switch (Index % 8) {
    case 0:
    case 1:
      Table->Next();
      break;
    case 2:
    case 4:
      Table->Prior();
      break;
    case 3:
      Table->Last();
      break;
    case 5:
      Table->First();
      break;
    case 6: {
      // The change before this one was First, so the edit falls on the first record.
      Table->Edit();
      TField* Population = Table->FieldByName("Population");
      Population->SetAsFloat(Population->GetAsFloat() + 1);
      Table->Post();
      break;
    }
    default:
      Table->Close();
      Table->Open();
      break;
  }
  // Runs through 0 to 100 and starts again.
  FForm.GetProgress()->SetPosition(static_cast<uint32_t>(Index % 101));
  ++FFigures.Changes;
}

void TSoakRun::ApplicationError(TObject*, const Exception& E) {
  // Later errors are counted, but only the first message is kept.
  if (FFigures.Errors++ == 0)
    FFigures.FirstError = E.Message();
}

}  // namespace soak
