#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "component/StatusBar.h"
#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"
#include "platform/data/DataSource.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/data/Table.h"
#include "platform/graphics/Canvas.h"
#include "platform/testing/WindowTesting.h"
#include "platform/windows/private/WindowImage.h"

namespace tests {

using namespace zorv;

namespace {

// Paints an owner-draw panel with a teal bar, so the screen shows who drew it.
struct TTealPainter {
  void Draw(TCanvas* Canvas, TPanelItem*, const TRect& Area) {
    Canvas->GetBrush()->SetColor(clTeal);
    Canvas->FillRect({Area.Left + 2, Area.Top + 2, Area.Right - 2, Area.Bottom - 2});
  }
};

}  // namespace

// A bar with one panel of every style in a real window, as a person sees it. The picture is
// saved for looking at when ZORV_SCREENSHOT_DIR names a folder.
TEST(EveryStyleTest, EveryPanelStyleShowsOnScreen) {
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "needs an X display (scripts/test runs Xvfb)";
  Application->Initialize();
  auto Form = std::make_unique<TForm>(nullptr);
  // One panel of every style of the style table, panel n of the style of ordinal n.
  constexpr int PanelWidth = 80;
  Form->SetBounds(40, 40, PanelStyleCount * PanelWidth + 40, 60);
  auto* Table = new TTable(Form.get());
  Table->SetDatabaseName(std::string(SampleDatabaseAlias));
  Table->SetTableName("country.db");
  auto* Source = new TDataSource(Form.get());
  Source->SetDataSet(Table);
  auto* Bar = new TStatusbarZorv(Form.get());
  Bar->SetParent(Form.get());
  Bar->SetDataSource(Source);
  TTealPainter Painter;
  for (int Ordinal = 0; Ordinal < PanelStyleCount; ++Ordinal) {
    const auto Style = static_cast<TPanelStyle>(Ordinal);
    TPanelItem* Panel = Bar->GetPanels()->Add();
    Panel->SetWidth(PanelWidth);
    if (Style == psText)
      Panel->SetText("Ready");
    if (Style == psFieldValue)
      Panel->SetFieldName("Capital");
    Panel->SetStyle(Style);
    if (Style == psOwnerDraw)
      Panel->OnDraw = TDrawPanelEvent(&Painter, &TTealPainter::Draw);
    if (Style == psProgress)
      Panel->SetPosition(60);
  }
  Table->Open();
  Form->Show();
  for (int Round = 0; Round < 30; ++Round) {
    Application->ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const HWND Window = Bar->GetHandle();
  auto PanelOf = [&](TPanelStyle Style) { return Bar->GetPanels()->GetItem(Style); };
  auto Shows = [&](TPanelStyle Style, TColor Color) {
    return CountScreenPixels(Window, PanelOf(Style)->GetRect(), ColorToRGB(Color));
  };
  EXPECT_EQ(PanelOf(psDataState)->GetText(), "Browse");
  EXPECT_EQ(PanelOf(psFieldValue)->GetText(), "Buenos Aires");
  EXPECT_EQ(PanelOf(psRecCount)->GetText(), "1 of 18");
  EXPECT_GT(Shows(psDataState, clAqua), 0) << "the browse glyph's lens";
  EXPECT_GT(Shows(psOwnerDraw, clTeal), 100) << "the owner-draw handler painted";
  EXPECT_GT(Shows(psProgress, clHighlight), 50) << "progress blocks at 60 percent";
  EXPECT_GT(CountScreenPixels(Window, Bar->GetSizeGripRect(), ColorToRGB(clBtnShadow)), 0);
  if (const char* Folder = std::getenv("ZORV_SCREENSHOT_DIR")) {
    EXPECT_TRUE(SaveWindowImage(Bar->GetHandle(), std::string(Folder) + "/every_style.png"));
  }
}

}  // namespace tests
