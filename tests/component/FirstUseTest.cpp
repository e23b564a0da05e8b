// Every test runs in a process of its own, so what these tests do is the first use of the bar:
// nothing starts the component before them.

#include <gtest/gtest.h>

#include <memory>

#include "component/StatusBar.h"
#include "platform/controls/Forms.h"
#include "platform/core/FormReader.h"
#include "platform/data/Table.h"
#include "tests/component/BarTesting.h"
#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

namespace {

// The README's example: a form, a bar on it, a data-state panel, shown and painted.
class FirstUseTest : public TDatabaseFixture {};

TEST_F(FirstUseTest, ADataStatePanelPaintsItsGlyphWithNoStartUpCall) {
  CreateCountries();
  TTable* Table = NewTable();
  TDataSource* Source = NewSource(Table);
  const auto Owner = std::make_unique<TForm>(nullptr);
  Owner->SetBounds(0, 0, 400, 120);
  auto* Bar = new TStatusbarZorv(Owner.get());
  Bar->SetParent(Owner.get());
  TPanelItem* State = Bar->GetPanels()->Add();
  State->SetStyle(psDataState);
  State->SetWidth(120);
  Bar->GetPanels()->Add();
  Bar->SetDataSource(Source);
  Table->Open();
  EXPECT_EQ(State->GetText(), "Browse");
  Owner->HandleNeeded();
  SendMessage(Bar->GetHandle(), WM_PAINT, 0, 0);

  const TWindowPixels Pixels(Bar->GetHandle());
  // The glyph sits inside the bevel at (3, 3); the browse glyph's page is white at (5, 1).
  EXPECT_EQ(Pixels.At(3 + 5, 3 + 1), Rgb(clWhite));
  EXPECT_EQ(Pixels.At(3, 3), Rgb(clBtnFace)) << "the glyph's fuchsia corner is transparent";
  EXPECT_FALSE(IsRectEmpty(Pixels.Ink({21, 3, 119, 19}))) << "the state's name follows it";
}

TEST_F(FirstUseTest, ADefinitionNamingTheBarReadsWithNoStartUpCall) {
  const std::unique_ptr<TComponent> Root(
      ReadComponentDefinition("object Owner: TForm\n"
                              "  object Statusbar: TStatusbarZorv\n"
                              "    Panels = <\n"
                              "      item\n"
                              "        Style = psRecCount\n"
                              "      end>\n"
                              "  end\n"
                              "end\n",
                              nullptr));
  const auto* Bar = dynamic_cast<TStatusbarZorv*>(Root->FindComponent("Statusbar"));
  ASSERT_NE(Bar, nullptr);
  EXPECT_EQ(Bar->GetPanels()->GetItem(0)->GetText(), "Inactive")
      << "a record count with no data shows the first state's name";
}

}  // namespace

}  // namespace tests
