/*
 * Exercises the bar's simple panel through its setters and checks both the values it keeps and how
 * much of the bar it marks for repainting. The repaint tests call Painted() to settle earlier
 * changes, run a setter, then read Repaint(), which comes back either whole or empty. Skipping
 * Painted() would let an earlier change count towards the next one. The panel comes from the bar
 * in the fixture, except for a second one that serves as the source of a copy.
 */
#include "component/SimplePanel.h"

#include <gtest/gtest.h>

#include "BarFixture.h"
#include "platform/core/Exceptions.h"

namespace tests {

using namespace zorv;

using SimplePanelTest = BarFixture;

TEST_F(SimplePanelTest, StartsHiddenWithItsDefaults) {
  TSimplePanelZorv* Simple = Bar->GetSimplePanel();
  EXPECT_FALSE(Simple->GetVisible());
  EXPECT_EQ(Simple->GetBevel(), pbLowered);
  EXPECT_EQ(Simple->GetImageIndex(), -1);
  EXPECT_EQ(Simple->GetMax(), 100u);
  EXPECT_EQ(Simple->GetStyle(), psText);
  EXPECT_EQ(Simple->GetRect(), (TRect{0, 2, 400, 20}));
}

// The rows run in order on one panel, so each starts from the state the rows before it left. "same
// Bevel" expects no repaint because the row above already set pbRaised. The first rows repaint
// although the panel is still hidden at that point.
TEST_F(SimplePanelTest, RepaintsTheWholeBarOnlyForChangesItsStyleShows) {
  TSimplePanelZorv* Simple = Bar->GetSimplePanel();
  struct TCase {
    const char* What;
    void (*Change)(TSimplePanelZorv*);
    bool Repaints;
  };
  const TCase InTextStyle[] = {
      {"Text", [](TSimplePanelZorv* S) { S->SetText("Ready"); }, true},
      {"ImageIndex", [](TSimplePanelZorv* S) { S->SetImageIndex(2); }, true},
      {"Min", [](TSimplePanelZorv* S) { S->SetMin(5); }, false},
      {"Max", [](TSimplePanelZorv* S) { S->SetMax(50); }, false},
      {"Position", [](TSimplePanelZorv* S) { S->SetPosition(20); }, false},
      {"Bevel", [](TSimplePanelZorv* S) { S->SetBevel(pbRaised); }, true},
      {"same Bevel", [](TSimplePanelZorv* S) { S->SetBevel(pbRaised); }, false},
      {"Visible", [](TSimplePanelZorv* S) { S->SetVisible(true); }, true},
      {"Style", [](TSimplePanelZorv* S) { S->SetStyle(psProgress); }, true},
      // From here on the style is psProgress.
      {"Text in progress style", [](TSimplePanelZorv* S) { S->SetText("Busy"); }, false},
      {"ImageIndex in progress style", [](TSimplePanelZorv* S) { S->SetImageIndex(4); }, false},
      {"Max in progress style", [](TSimplePanelZorv* S) { S->SetMax(1000); }, true},
  };
  for (const TCase& C : InTextStyle) {
    SCOPED_TRACE(C.What);
    Painted();
    C.Change(Simple);
    EXPECT_EQ(Repaint().IsWhole(), C.Repaints);
  }
}

TEST_F(SimplePanelTest, PositionRepaintsOnlyWhenThePercentageMoves) {
  TSimplePanelZorv* Simple = Bar->GetSimplePanel();
  Simple->SetStyle(psProgress);
  Simple->SetPosition(10);
  Painted();
  Simple->SetPosition(10);
  EXPECT_TRUE(Repaint().IsEmpty());
  Simple->SetPosition(11);
  EXPECT_TRUE(Repaint().IsWhole());
  // With a maximum of 1000, positions 11 and 12 are 1.1 and 1.2 percent, both cut to 1, so the
  // move changes nothing that shows.
  Simple->SetMax(1000);
  Painted();
  Simple->SetPosition(12);
  EXPECT_TRUE(Repaint().IsEmpty()) << "1 percent stays 1 percent";
  // 2 of 3 is 66.67 percent, and the expected 66 shows that the fraction is dropped, not rounded.
  Simple->SetMax(3);
  Simple->SetPosition(2);
  EXPECT_EQ(Simple->GetPercent(), 66);
}

TEST_F(SimplePanelTest, RefusesTheStylesOnlyPanelsOfTheRowTake) {
  TSimplePanelZorv* Simple = Bar->GetSimplePanel();
  Simple->SetStyle(psProgress);
  // Once before the loop is enough: a refused style must leave nothing to repaint, so each round
  // starts as the last one did.
  Painted();
  struct TCase {
    int Ordinal;
    const char* Message;
  };
  const TCase Cases[] = {{psDataState, "psDataState is not a value of TSimplePanelStyle."},
                         {psOwnerDraw, "psOwnerDraw is not a value of TSimplePanelStyle."},
                         {200, "200 is not a value of TSimplePanelStyle."}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Ordinal);
    try {
      // The cast is needed because the ordinals are plain integers; the setter has to check the
      // range itself.
      Simple->SetStyle(static_cast<TSimplePanelStyle>(C.Ordinal));
      ADD_FAILURE() << "the simple panel took the style";
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), C.Message);
    }
    EXPECT_EQ(Simple->GetStyle(), psProgress);
    EXPECT_TRUE(Repaint().IsEmpty());
  }
}

TEST_F(SimplePanelTest, AssignCopiesThroughTheSetters) {
  // Built without a bar, so the bar's own panel still returning Bar after the copy shows that this
  // link is kept.
  TSimplePanelZorv Source(nullptr);
  Source.SetMax(10);
  Source.SetPosition(7);
  Source.SetText("Loading");
  Source.SetStyle(psProgress);
  Source.SetVisible(true);
  Bar->GetSimplePanel()->Assign(&Source);
  EXPECT_EQ(Bar->GetSimplePanel()->GetPosition(), 7u);
  EXPECT_EQ(Bar->GetSimplePanel()->GetText(), "Loading");
  EXPECT_EQ(Bar->GetSimplePanel()->GetStatusBar(), Bar.get()) << "the bar is not copied";
  EXPECT_THROW(Bar->GetSimplePanel()->Assign(Bar->GetFont()), EConvertError);
}

}  // namespace tests
