/*
 * Checks how the bar finds its panels, passes its font and reading direction on to them, and marks
 * itself for repainting. Most tests use a bar without a window; the one on inheritance also needs
 * a form's bar, because panels follow the bar's font once it has a window.
 */
#include "component/StatusBar.h"

#include <gtest/gtest.h>

#include "BarFixture.h"

namespace tests {

using namespace zorv;

using StatusBarModelTest = BarFixture;

TEST_F(StatusBarModelTest, FindPanelIsCaseSensitiveAndReturnsTheFirstMatch) {
  TPanelItem* Unnamed = AddPanel();
  TPanelItem* Time = AddPanel();
  Time->SetName("Time");
  AddPanel()->SetName("Time");
  EXPECT_EQ(Bar->FindPanel("Time"), Time);
  EXPECT_EQ(Bar->FindPanel("time"), nullptr);
  // An empty name is an ordinary key here: it matches the first panel that was never named.
  EXPECT_EQ(Bar->FindPanel(""), Unnamed);
}

TEST_F(StatusBarModelTest, UpdatePanelOfAHiddenPanelInvalidatesNothing) {
  AddPanel()->SetVisible(false);
  Painted();
  Bar->UpdatePanel(0);
  EXPECT_TRUE(Repaint().IsEmpty());
  // An index of -1 stands for the whole bar, so it repaints even though the one panel is hidden.
  Bar->UpdatePanel(-1);
  EXPECT_TRUE(Repaint().IsWhole());
}

using WindowedBarTest = FormBarFixture;

TEST_F(StatusBarModelTest, FontChangesReachNoPanelBeforeTheBarHasAWindow) {
  TPanelItem* Following = AddPanel();
  Bar->GetFont()->SetColor(clTeal);
  Bar->SetBiDiMode(bdRightToLeft);
  EXPECT_NE(Following->GetFont()->GetColor(), clTeal);
  EXPECT_EQ(Following->GetBiDiMode(), bdLeftToRight);
}

TEST_F(WindowedBarTest, FontAndReadingDirectionReachFollowingPanelsUnlessSimplePanelShows) {
  TPanelItem* Following = AddPanel();
  TPanelItem* Own = AddPanel();
  Own->SetParentFont(false);
  Bar->GetFont()->SetColor(clTeal);
  EXPECT_EQ(Following->GetFont()->GetColor(), clTeal);
  EXPECT_NE(Own->GetFont()->GetColor(), clTeal);

  // While the simple panel shows, the other panels keep what they had: teal stays although the bar
  // turns olive.
  Bar->GetSimplePanel()->SetVisible(true);
  Bar->GetFont()->SetColor(clOlive);
  Bar->SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(Following->GetFont()->GetColor(), clTeal);
  EXPECT_EQ(Following->GetBiDiMode(), bdLeftToRight);
}

TEST_F(StatusBarModelTest, ANewBarIsDockedAtTheBottomWithDefaults) {
  TStatusbarZorv Fresh(nullptr);
  EXPECT_EQ(Fresh.GetAlign(), alBottom);
  EXPECT_EQ(Fresh.GetHeight(), 20);
  EXPECT_TRUE(Fresh.GetSizeGrip());
  EXPECT_EQ(Fresh.GetColor(), clWindow);
  EXPECT_EQ(Fresh.GetPanels()->GetCount(), 0);
  EXPECT_FALSE(Fresh.GetSimplePanel()->GetVisible());
}

TEST_F(StatusBarModelTest, SizeGripWriteRepaintsOnlyOnChange) {
  // The grip is on by default, so this writes the value it already has.
  Bar->SetSizeGrip(true);
  EXPECT_TRUE(Repaint().IsEmpty());
  Bar->SetSizeGrip(false);
  EXPECT_TRUE(Repaint().IsWhole());
}

}  // namespace tests
