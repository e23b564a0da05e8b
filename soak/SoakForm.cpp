#include "soak/SoakForm.h"

#include "platform/controls/Application.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/graphics/Canvas.h"

namespace soak {

using namespace zorv;

namespace {

struct TPanelPlan {
  TPanelStyle Style;
  int32_t Width;
};

constexpr TPanelPlan PanelPlans[] = {{psText, 70},      {psDataState, 80}, {psFieldValue, 90},
                                     {psRecCount, 70},  {psNumLock, 34},   {psCaps, 34},
                                     {psInsert, 34},    {psDate, 80},      {psTime, 60},
                                     {psOwnerDraw, 60}, {psProgress, 50}};

}  // namespace

TSoakForm::TSoakForm() : FForm(std::make_unique<TForm>(nullptr)) {
  FForm->SetBounds(40, 40, 900, 60);
  FForm->SetCaption("Status bar soak");
  FTable = new TTable(FForm.get());
  FTable->SetDatabaseName(std::string(SampleDatabaseAlias));
  FTable->SetTableName("country.db");
  auto* Source = new TDataSource(FForm.get());
  Source->SetDataSet(FTable);
  FBar = new TStatusbarZorv(FForm.get());
  FBar->SetParent(FForm.get());
  FBar->SetDataSource(Source);
  for (const TPanelPlan& Plan : PanelPlans) {
    TPanelItem* Panel = FBar->GetPanels()->Add();
    Panel->SetWidth(Plan.Width);
    if (Plan.Style == psText)
      Panel->SetText("Soaking");
    if (Plan.Style == psFieldValue)
      Panel->SetFieldName("Population");
    Panel->SetStyle(Plan.Style);
    if (Plan.Style == psOwnerDraw)
      Panel->OnDraw = TDrawPanelEvent(this, &TSoakForm::DrawOwnerPanel);
    if (Plan.Style == psProgress) {
      Panel->OnProgress = TPanelNotifyEvent(this, &TSoakForm::ProgressChanged);
      FProgress = Panel;
    }
  }
  FTable->Open();
  FForm->Show();
}

// The form frees the bar, the table and the data source it owns.
TSoakForm::~TSoakForm() = default;

void TSoakForm::DrawOwnerPanel(TCanvas* Canvas, TPanelItem*, const TRect& R) {
  ++FPaints;
  Canvas->GetBrush()->SetColor(FPaints % 2 == 0 ? clTeal : clNavy);
  Canvas->FillRect({R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2});
}

void TSoakForm::ProgressChanged(TCustomStatusBarZorv*, TPanelItem*) {
  ++FProgressEvents;
}

}  // namespace soak
