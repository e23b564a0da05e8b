/*
 * Checks what a single status bar panel does when its properties are written: which writes are
 * refused, how a position becomes a percentage, when the bar's font and reading direction stop
 * being followed, and how much is repainted. Apart from one loose panel, the tests run on
 * BarFixture, which owns the bar and hands out panels through AddPanel. A repaint check first
 * calls Painted, so that Repaint afterwards tells just what the change under test invalidated.
 */
#include "component/PanelItem.h"

#include <gtest/gtest.h>

#include <string>

#include "BarFixture.h"
#include "platform/controls/Menus.h"
#include "platform/core/Exceptions.h"

namespace tests {

using namespace zorv;

namespace {

const char* const ReadOnlyText = "Can not set text. Panel style is read only.";
const char* const AutoSizeOnlyText = "AutoSize used only with psText Style.";

// Returns the message of the EInvalidOp that Action throws. Another type of exception passes
// through and fails the test, which is why the EConvertError checks below have a try block of
// their own. The text for success matches neither expected message, so a write that is wrongly
// accepted shows up as a difference.
template <class F>
std::string ErrorOf(F&& Action) {
  try {
    Action();
  } catch (const EInvalidOp& E) {
    return E.Message();
  }
  return "no error";
}

struct TProgressCounter {
  int Count = 0;
  void Progress(TCustomStatusBarZorv*, TPanelItem*) { ++Count; }
};

}  // namespace

using PanelItemTest = BarFixture;

TEST_F(PanelItemTest, NewPanelHasItsDeclaredDefaults) {
  TPanelItem* Panel = Bar->GetPanels()->Add();
  EXPECT_EQ(Panel->GetAlignment(), taLeftJustify);
  EXPECT_EQ(Panel->GetBevel(), pbLowered);
  EXPECT_TRUE(Panel->GetEnabled());
  EXPECT_EQ(Panel->GetImageIndex(), -1);
  EXPECT_EQ(Panel->GetMax(), 100u);
  EXPECT_EQ(Panel->GetMin(), 0u);
  EXPECT_EQ(Panel->GetStyle(), psText);
  EXPECT_EQ(Panel->GetWidth(), 50);
  EXPECT_TRUE(Panel->GetVisible());
  EXPECT_TRUE(Panel->GetParentFont());
  EXPECT_TRUE(Panel->GetParentBiDiMode());
  EXPECT_FALSE(Panel->GetAutoSize());
  EXPECT_EQ(Panel->GetStatusBar(), Bar.get());
  EXPECT_EQ(Panel->GetDisplayName(), "TPanelItem");
  Panel->SetName("Time");
  EXPECT_EQ(Panel->GetDisplayName(), "Time");
}

TEST_F(PanelItemTest, NewPanelCopiesTheBarsFontAndReadingDirection) {
  // The bar is changed before the panel exists, so these values come from the copy made when the
  // panel is added, not from a later notification.
  Bar->GetFont()->SetColor(clMaroon);
  Bar->SetBiDiMode(bdRightToLeft);
  TPanelItem* Panel = Bar->GetPanels()->Add();
  EXPECT_EQ(Panel->GetFont()->GetColor(), clMaroon);
  EXPECT_EQ(Panel->GetBiDiMode(), bdRightToLeft);
  EXPECT_TRUE(Panel->GetParentFont()) << "a copy taken from the bar still follows it";
}

TEST(LoosePanelTest, PanelWithoutCollectionKeepsPlatformDefaultsAndNotifiesNobody) {
  TPanelItem Panel(nullptr);
  TProgressCounter Counter;
  Panel.OnProgress = TPanelNotifyEvent(&Counter, &TProgressCounter::Progress);
  Panel.SetPosition(40);
  EXPECT_EQ(Counter.Count, 0);
  EXPECT_EQ(Panel.GetStatusBar(), nullptr);
  EXPECT_EQ(Panel.GetFont()->GetName(), "MS Sans Serif");
  EXPECT_EQ(Panel.GetBiDiMode(), bdLeftToRight);
  EXPECT_TRUE(IsRectEmpty(Panel.GetRect()));
}

// Only text and owner-draw panels take a text; every other style makes its own.
TEST_F(PanelItemTest, ReadOnlyStylesRefuseEveryTextEvenTheCurrentOne) {
  const TPanelStyles Writable{psText, psOwnerDraw};
  TPanelItem* Panel = AddPanel();
  // The loop runs over the whole enumeration, so a style added later is expected to refuse texts
  // unless it is put into Writable.
  for (int Ordinal = 0; Ordinal < PanelStyleCount; ++Ordinal) {
    const auto Style = static_cast<TPanelStyle>(Ordinal);
    if (Writable.Contains(Style))
      continue;
    SCOPED_TRACE(Style);
    Panel->SetStyle(Style);
    // Read after the style is set, because the style decides the text. Writing this same value
    // back must fail too: the refusal does not depend on whether the text would change.
    const std::string Current = Panel->GetText();
    EXPECT_EQ(ErrorOf([&] { Panel->SetText(Current); }), ReadOnlyText);
    EXPECT_EQ(ErrorOf([&] { Panel->SetText("x"); }), ReadOnlyText);
    EXPECT_EQ(Panel->GetText(), Current);
  }
  Panel->SetStyle(psOwnerDraw);
  Panel->SetText("drawn");
  EXPECT_EQ(Panel->GetText(), "drawn");
}

TEST_F(PanelItemTest, AutoSizeOnlyForTextPanels) {
  TPanelItem* Panel = AddPanel();
  Panel->SetStyle(psProgress);
  // AutoSize is already false here, so the error depends on the style alone and not on whether the
  // value would change.
  EXPECT_EQ(ErrorOf([&] { Panel->SetAutoSize(false); }), AutoSizeOnlyText);
  Panel->SetStyle(psText);
  Panel->SetAutoSize(true);
  Painted();
  Panel->SetWidth(200);
  EXPECT_EQ(Panel->GetWidth(), 50) << "width is ignored while auto-sized";
  EXPECT_TRUE(Repaint().IsEmpty());
  Panel->SetStyle(psDate);
  EXPECT_FALSE(Panel->GetAutoSize()) << "leaving psText switches AutoSize off without error";
  EXPECT_EQ(Panel->GetWidth(), 50);
}

TEST_F(PanelItemTest, AStyleOutsideTheEnumerationIsRefusedAndChangesNothing) {
  TPanelItem* Panel = AddPanel();
  Panel->SetStyle(psDate);
  Painted();
  for (const int Ordinal : {PanelStyleCount, 200}) {
    SCOPED_TRACE(Ordinal);
    try {
      Panel->SetStyle(static_cast<TPanelStyle>(Ordinal));
      ADD_FAILURE() << "an unknown style was taken";
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), std::to_string(Ordinal) + " is not a value of TPanelStyle.");
    }
    EXPECT_EQ(Panel->GetStyle(), psDate);
    EXPECT_TRUE(Repaint().IsEmpty());
  }
}

TEST_F(PanelItemTest, PositionIsClampedMinFirst) {
  struct TCase {
    uint32_t Min, Max, Write, Position;
    int32_t Percent;
  };
  // A value below Min becomes Min and is not compared with Max any more; otherwise a value above
  // Max becomes Max. With the reversed range 50..10, writing 30 therefore gives 50, while 60
  // passes Min and is cut to 10. Percentages are truncated: 2 of 3 is 66.67 and gives 66. The
  // empty range 7..7 gives 0 instead of dividing by zero. In the last row 4294967295 * 100 does
  // not fit into 32 bits; a wrapped product would give 0 instead of 100.
  const TCase Cases[] = {
      {10, 20, 5, 10, 0},  {10, 20, 25, 20, 100},
      {50, 10, 30, 50, 0}, {50, 10, 60, 10, 100},
      {0, 3, 1, 1, 33},    {0, 3, 2, 2, 66},
      {7, 7, 9, 7, 0},     {0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 100},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Min << ".." << C.Max << " <- " << C.Write);
    TPanelItem* Panel = AddPanel();
    Panel->SetMax(C.Max);
    Panel->SetMin(C.Min);
    Panel->SetPosition(C.Write);
    EXPECT_EQ(Panel->GetPosition(), C.Position);
    EXPECT_EQ(Panel->GetPercent(), C.Percent);
  }
}

TEST_F(PanelItemTest, PercentStaysWithinZeroToHundredWhenRangeMovesAway) {
  TPanelItem* Panel = AddPanel();
  Panel->SetPosition(50);
  Panel->SetMin(60);  // Min and Max never re-clamp Position
  EXPECT_EQ(Panel->GetPosition(), 50u);
  // Unclamped, (50 - 60) / (100 - 60) would be -25 percent, and the range 0..20 further down would
  // give 250 percent.
  EXPECT_EQ(Panel->GetPercent(), 0) << "below Min";
  Panel->SetMin(0);
  Panel->SetMax(20);
  EXPECT_EQ(Panel->GetPercent(), 100) << "above Max";
}

TEST_F(PanelItemTest, OnProgressFiresOnEveryEffectiveChangeButRepaintsOnlyProgressPanels) {
  TPanelItem* Panel = AddPanel();
  TProgressCounter Counter;
  Panel->OnProgress = TPanelNotifyEvent(&Counter, &TProgressCounter::Progress);
  Painted();
  Panel->SetPosition(30);
  EXPECT_EQ(Counter.Count, 1);
  EXPECT_TRUE(Repaint().IsEmpty()) << "a psText panel is not repainted for its position";
  Panel->SetPosition(30);
  EXPECT_EQ(Counter.Count, 1);

  Panel->SetStyle(psProgress);
  // With a range of 0..1000 one percent is ten steps: 30 and 31 are both 3 percent, 45 is 4. The
  // event follows the position, the repaint follows the percentage.
  Panel->SetMax(1000);
  Painted();
  Panel->SetPosition(31);
  EXPECT_EQ(Counter.Count, 2);
  EXPECT_TRUE(Repaint().IsEmpty()) << "3 percent stays 3 percent";
  Panel->SetPosition(45);
  EXPECT_EQ(Repaint().Rects(), std::vector<TRect>{Panel->GetRect()});
}

TEST_F(PanelItemTest, NameCarriesATextThatMirrorsIt) {
  TPanelItem* Panel = AddPanel();
  // SetText would refuse on this style, so the panel gets a mirrored text by taking its current
  // text as the name.
  Panel->SetStyle(psTime);
  Panel->SetName(Panel->GetText());  // the live text, which the name now mirrors
  Painted();
  Panel->SetName("Clock");
  EXPECT_EQ(Panel->GetText(), "Clock") << "also for a read-only style";
  EXPECT_TRUE(Repaint().IsEmpty()) << "without any notification";

  TPanelItem* Other = AddPanel();
  Other->SetName("Time");
  Other->SetText("time");
  Other->SetName("Clock");
  EXPECT_EQ(Other->GetText(), "time") << "the comparison is case-sensitive";
}

TEST_F(PanelItemTest, FieldNameAlwaysMakesAFieldValuePanel) {
  TPanelItem* Panel = AddPanel();
  Panel->SetAutoSize(true);
  Panel->SetFieldName("");
  EXPECT_EQ(Panel->GetStyle(), psText) << "the current FieldName changes nothing";
  Panel->SetFieldName("Population");
  EXPECT_EQ(Panel->GetStyle(), psFieldValue);
  EXPECT_FALSE(Panel->GetAutoSize());
  // Back to psText, so that the next write has to change the style again; going from a name to the
  // empty one is a change like any other.
  Panel->SetStyle(psText);
  Panel->SetFieldName("");
  EXPECT_EQ(Panel->GetStyle(), psFieldValue) << "the empty name is a new value too";
}

TEST_F(PanelItemTest, ExplicitFontChangesEndFollowingTheBar) {
  TPanelItem* Panel = AddPanel();
  TFont Same;
  Same.Assign(Panel->GetFont());
  // Clears the repaint of adding the panel, so the whole repaint below comes from SetFont,
  // although the new font looks the same.
  Painted();
  Panel->SetFont(&Same);
  EXPECT_FALSE(Panel->GetParentFont()) << "SetFont with an equal font still takes it";
  EXPECT_TRUE(Repaint().IsWhole());

  TPanelItem* Second = AddPanel();
  Second->GetFont()->SetStyle({fsBold});
  EXPECT_FALSE(Second->GetParentFont()) << "changing an attribute of the font object";

  TPanelItem* Third = AddPanel();
  Third->SetParentFont(false);
  // Changed while the third panel is detached, so SetParentFont(true) has to fetch the bar's
  // current font itself.
  Bar->GetFont()->SetColor(clNavy);
  EXPECT_NE(Third->GetFont()->GetColor(), clNavy) << "it keeps its own font";
  Third->SetParentFont(true);
  EXPECT_EQ(Third->GetFont()->GetColor(), clNavy) << "and follows again at once";
  EXPECT_TRUE(Third->GetParentFont());
}

TEST_F(PanelItemTest, ReadingDirectionFollowsUntilWritten) {
  TPanelItem* Panel = AddPanel();
  Panel->SetBiDiMode(bdRightToLeftReadingOnly);
  EXPECT_FALSE(Panel->GetParentBiDiMode());
  Bar->SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(Panel->GetBiDiMode(), bdRightToLeftReadingOnly);
  Panel->SetParentBiDiMode(true);
  EXPECT_EQ(Panel->GetBiDiMode(), bdRightToLeft);
}

TEST_F(PanelItemTest, ChangesConfinedToAPanelRepaintOnlyItsRectangle) {
  TPanelItem* First = AddPanel(50);
  TPanelItem* Second = AddPanel(60);
  AddPanel(70);
  Painted();
  Second->SetAlignment(taCenter);
  Second->SetBevel(pbRaised);
  Second->SetEnabled(false);
  Second->SetMax(5);
  EXPECT_FALSE(Repaint().IsWhole());
  // The first panel covers 0 to 50 and a gap of 2 follows, so the second reaches from 52 to 52 +
  // 60 = 112.
  for (const TRect& R : Repaint().Rects())
    EXPECT_EQ(R, (TRect{52, 2, 112, 20}));

  // These changes reach beyond the panel's own rectangle: hiding or widening it, for instance,
  // moves the panels after it. They are applied to the same panel one after the other, with
  // Painted before each to keep their repaints apart.
  for (auto Change : std::initializer_list<void (*)(TPanelItem*)>{
           [](TPanelItem* P) { P->SetVisible(false); }, [](TPanelItem* P) { P->SetWidth(80); },
           [](TPanelItem* P) { P->GetFont()->SetHeight(-14); },
           [](TPanelItem* P) { P->SetIndex(1); }}) {
    Painted();
    Change(First);
    EXPECT_TRUE(Repaint().IsWhole());
  }
}

TEST_F(PanelItemTest, AssignCopiesThroughTheSettersInOrder) {
  TPopupMenu Menu(nullptr);
  TPanelItem* Source = AddPanel(77);
  Source->SetText("Ready");
  Source->SetAlignment(taRightJustify);
  Source->SetBevel(pbNone);
  Source->SetHint("stored");
  // From here on the effective hint is the text, so Assign stores that in the target and the
  // source's own stored hint is not carried over.
  Source->SetHintStyle(phsText);
  Source->SetImageIndex(3);
  Source->SetMax(10);
  Source->SetMin(2);
  Source->SetPosition(8);
  Source->SetPopupMenu(&Menu);
  Source->SetTag(9);
  Source->GetFont()->SetColor(clRed);

  TPanelItem* Target = AddPanel();
  Target->Assign(Source);
  EXPECT_EQ(Target->GetText(), "Ready");
  EXPECT_EQ(Target->GetAlignment(), taRightJustify);
  EXPECT_EQ(Target->GetBevel(), pbNone);
  EXPECT_EQ(Target->GetStoredHint(), "Ready") << "the source's effective hint is stored";
  EXPECT_EQ(Target->GetHintStyle(), phsText);
  EXPECT_EQ(Target->GetImageIndex(), 3);
  EXPECT_EQ(Target->GetPosition(), 8u);
  EXPECT_EQ(Target->GetPopupMenu(), &Menu);
  EXPECT_EQ(Target->GetTag(), 9);
  EXPECT_EQ(Target->GetWidth(), 77);
  EXPECT_EQ(Target->GetFont()->GetColor(), clRed);
  EXPECT_FALSE(Target->GetParentFont()) << "the font step ends following the bar";
  EXPECT_EQ(Target->GetName(), "") << "Name is not copied";
}

TEST_F(PanelItemTest, AssignFailsOnReadOnlyAndOwnerDrawTargets) {
  TPanelItem* Source = AddPanel();
  Source->SetText("Copied");
  Source->SetAlignment(taCenter);

  TPanelItem* Clock = AddPanel();
  Clock->SetStyle(psTime);
  // The text is copied before the alignment and psTime refuses it, so the copy stops there.
  EXPECT_EQ(ErrorOf([&] { Clock->Assign(Source); }), ReadOnlyText);
  EXPECT_EQ(Clock->GetAlignment(), taLeftJustify) << "nothing was copied";

  TPanelItem* Drawn = AddPanel();
  Drawn->SetStyle(psOwnerDraw);
  // An owner-draw panel takes the text, but AutoSize is set while the target still has its own
  // style, and that setter refuses even the source's false. Assign does not roll back, so the
  // steps before the error stay.
  EXPECT_EQ(ErrorOf([&] { Drawn->Assign(Source); }), AutoSizeOnlyText);
  EXPECT_EQ(Drawn->GetText(), "Copied") << "steps before AutoSize remain";
  EXPECT_EQ(Drawn->GetAlignment(), taCenter);

  TFont Font;
  try {
    Drawn->Assign(&Font);
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_STREQ(E.what(), "Cannot assign a TFont to a TPanelItem");
  }
}

TEST_F(PanelItemTest, HintFollowsHintStyle) {
  TPanelItem* Panel = AddPanel();
  Panel->SetText("Browse");
  Panel->SetHint("Dataset State");
  EXPECT_EQ(Panel->GetHint(), "Dataset State");
  Panel->SetHintStyle(phsText);
  EXPECT_EQ(Panel->GetHint(), "Browse");
  EXPECT_EQ(Panel->GetStoredHint(), "Dataset State");
}

}  // namespace tests
