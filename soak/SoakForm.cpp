/*
 * Builds and shows a form whose bar exercises the panel styles, and counts the callbacks the bar
 * makes. The constructor wires table, data source and bar together before it opens the table and
 * shows the form. The two handlers only raise counters and draw, and the getters hand those counts
 * to the run.
 */
#include "soak/SoakForm.h"

#include "platform/controls/Application.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/graphics/Canvas.h"

namespace soak {

using namespace zorv;

namespace {

// With the eleven styles the form is 11 * 80 + 20 = 900 pixels wide.
constexpr int PanelWidth = 80;

}  // namespace

TSoakForm::TSoakForm() : FForm(std::make_unique<TForm>(nullptr)) {
  // One panel of every style of the style table.
  FForm->SetBounds(40, 40, PanelStyleCount * PanelWidth + 20, 60);
  FForm->SetCaption("Status bar soak");
  // FForm is passed as the owner of each component created here, so the raw pointers in the
  // members are valid while FForm lives and must not be deleted separately.
  FTable = new TTable(FForm.get());
  FTable->SetDatabaseName(std::string(SampleDatabaseAlias));
  FTable->SetTableName("country.db");
  auto* Source = new TDataSource(FForm.get());
  Source->SetDataSet(FTable);
  FBar = new TStatusbarZorv(FForm.get());
  FBar->SetParent(FForm.get());
  FBar->SetDataSource(Source);
  for (int Ordinal = 0; Ordinal < PanelStyleCount; ++Ordinal) {
    const auto Style = static_cast<TPanelStyle>(Ordinal);
    TPanelItem* Panel = FBar->GetPanels()->Add();
    Panel->SetWidth(PanelWidth);
    if (Style == psText)
      Panel->SetText("Soaking");
    if (Style == psFieldValue)
      Panel->SetFieldName("Population");
    Panel->SetStyle(Style);
    if (Style == psOwnerDraw)
      Panel->OnDraw = TDrawPanelEvent(this, &TSoakForm::DrawOwnerPanel);
    if (Style == psProgress) {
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
  // Odd counts paint navy and even ones teal, so every paint differs from the one before it.
  Canvas->GetBrush()->SetColor(FPaints % 2 == 0 ? clTeal : clNavy);
  Canvas->FillRect({R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2});
}

void TSoakForm::ProgressChanged(TCustomStatusBarZorv*, TPanelItem*) {
  ++FProgressEvents;
}

}  // namespace soak
