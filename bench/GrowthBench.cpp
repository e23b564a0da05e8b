// Painting the bar and finding the panel under the mouse as the number of panels grows: each
// panel 20 pixels wide with a short text, the bar as wide as its panels.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <map>
#include <string>

#include "bench/BenchWorld.h"
#include "bench/MinMax.h"
#include "component/StatusBar.h"
#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"

namespace bench {

using namespace zorv;

namespace {

constexpr int32_t PanelWidth = 20;
constexpr int32_t Gap = 2;
// How many points across the bar one hit-testing iteration asks about.
constexpr int HitPoints = 16;

TStatusbarZorv* MakeWideBar(int Panels) {
  const int32_t Width = Panels * (PanelWidth + Gap) + 14;
  auto* Form = new TForm(&WorldOwner());
  Form->SetBounds(0, 0, Width, 20);
  auto* Bar = new TStatusbarZorv(Form);
  Bar->SetParent(Form);
  Bar->SetBounds(0, 0, Width, 20);
  for (int I = 0; I < Panels; ++I) {
    TPanelItem* Panel = Bar->GetPanels()->Add();
    Panel->SetWidth(PanelWidth);
    Panel->SetText(std::to_string(I));
  }
  Form->Show();
  Application->ProcessMessages();
  return Bar;
}

// One shown form per number of panels, made on first use and kept for the run.
TStatusbarZorv& WideBar(int Panels) {
  static std::map<int, TStatusbarZorv*> Bars;
  TStatusbarZorv*& Bar = Bars[Panels];
  if (!Bar)
    Bar = MakeWideBar(Panels);
  return *Bar;
}

void BM_Zorv_PaintPanels(benchmark::State& State) {
  TStatusbarZorv& Bar = WideBar(static_cast<int>(State.range(0)));
  for (auto _ : State) {
    Bar.Invalidate();
    QCoreApplication::sendPostedEvents();
  }
}

void BM_Zorv_PanelAtPos(benchmark::State& State) {
  TStatusbarZorv& Bar = WideBar(static_cast<int>(State.range(0)));
  const int32_t Step = Bar.GetWidth() / HitPoints;
  for (auto _ : State)
    for (int I = 0; I < HitPoints; ++I)
      benchmark::DoNotOptimize(Bar.PanelAtPos({I * Step + Step / 2, 10}));
}

}  // namespace

BENCHMARK(BM_Zorv_PaintPanels)->Arg(100)->Arg(200)->Apply(WithMinMax);
BENCHMARK(BM_Zorv_PanelAtPos)->Arg(100)->Arg(200)->Apply(WithMinMax);

}  // namespace bench
