/*
 * Paints a status bar into its form's window and checks the outcome pixel by pixel. A test
 * arranges panels, paints through Shown, then asks the returned TWindowPixels for single pixels,
 * bounding boxes, or whole areas to compare with each other or with text drawn by Reference. The
 * expected numbers share one layout: panels fill rows 2 to 19, the first starts at column 0, and 2
 * columns separate neighbours. The last panel stretches to the grip or the bar's edge, so a spare
 * AddPanel() at the end keeps the panels before it at their set widths.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BarFixture.h"
#include "BarTesting.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/ImageList.h"

namespace tests {

using namespace zorv;

namespace {

// One line, vertically centred, cut with an ellipsis: how every panel text is laid out.
constexpr uint32_t PanelText = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;

// The bar of a sizeable 400 x 120 form, painted through its window and read back from what the
// window shows.
class BarPaintTest : public FormBarFixture {
 protected:
  BarPaintTest() { AddRedImage(Images); }
  // The image list is a member of this class, while the form and its bar belong to the base, so
  // the list is destroyed first. Detaching it here means the bar no longer refers to it by then.
  ~BarPaintTest() override { Bar->SetImages(nullptr); }

  TPanelItem* AddTextPanel(int32_t Width, const std::string& Text) {
    TPanelItem* Panel = AddPanel(Width);
    Panel->SetText(Text);
    return Panel;
  }
  // SendMessage returns only when the message has been handled, so the OnDraw handlers have run by
  // the next statement and the form need not be shown.
  void PaintBar() { SendMessage(Bar->GetHandle(), WM_PAINT, 0, 0); }
  // The reader fetches each pixel from the window when asked, not when it is built. Finish with
  // one result before painting again, or keep a copy of the pixels with Area.
  std::unique_ptr<TWindowPixels> Shown() {
    PaintBar();
    return std::make_unique<TWindowPixels>(Bar->GetHandle());
  }
  // The pixels a 400 x 20 button-face strip shows after Draw, read like the bar's.
  std::vector<TColorRef> Reference(const std::function<void(TCanvas*)>& Draw, const TRect& Area) {
    // The strip has the bar's size, so Draw and Area can use the bar's own coordinates.
    TBitmap Strip;
    Strip.SetSize(400, 20);
    TCanvas* Canvas = Strip.GetCanvas();
    Canvas->GetBrush()->SetColor(clBtnFace);
    Canvas->FillRect({0, 0, 400, 20});
    // With a clear brush, text leaves its background alone. Otherwise a second copy of a text
    // would wipe out the one drawn beneath it.
    Canvas->GetBrush()->SetStyle(bsClear);
    Draw(Canvas);
    // Pixels are collected row by row, the order TWindowPixels::Area uses, so the two vectors can
    // be compared directly.
    std::vector<TColorRef> Result;
    for (int32_t Y = Area.Top; Y < Area.Bottom; ++Y)
      for (int32_t X = Area.Left; X < Area.Right; ++X)
        Result.push_back(static_cast<TColorRef>(Canvas->GetPixel(X, Y)));
    return Result;
  }
  // Which columns of row Y show the progress colour, as '#' and '.'.
  static std::string BlockRow(const TWindowPixels& Pixels, int32_t Left, int32_t Right, int32_t Y) {
    // Character 0 stands for column Left and Right is exclusive, so the string has Right - Left
    // characters.
    std::string Row;
    for (int32_t X = Left; X < Right; ++X)
      Row += Pixels.At(X, Y) == Rgb(clHighlight) ? '#' : '.';
    return Row;
  }
  static bool IsRed(TColorRef C) { return C == Rgb(clRed); }

  TImageList Images{nullptr};
};

}  // namespace

TEST_F(BarPaintTest, BevelsFrameThePanelAndTheTextStaysInsideIt) {
  struct TCase {
    TPanelBevel Bevel;
    TColor TopLeft, BottomRight;
  };
  const TCase Cases[] = {{pbLowered, clBtnShadow, clBtnHighlight},
                         {pbRaised, clBtnHighlight, clBtnShadow},
                         {pbNone, clBtnFace, clBtnFace}};
  // Sixteen wide letters cannot fit in 50 pixels, so the ink limits below also prove that the text
  // is cut.
  TPanelItem* Panel = AddTextPanel(50, "WWWWWWWWWWWWWWWW");
  AddPanel();
  for (const TCase& C : Cases) {
    SCOPED_TRACE(int{C.Bevel});
    Panel->SetBevel(C.Bevel);
    const auto Pixels = Shown();
    // The top edge is row 2 and the left edge column 0. The top edge stops at column 48, because
    // the corner at (49, 2) belongs to the right edge.
    for (TPoint P : {TPoint{0, 2}, TPoint{0, 18}, TPoint{48, 2}, TPoint{20, 2}})
      EXPECT_EQ(Pixels->At(P.X, P.Y), Rgb(C.TopLeft)) << testing::PrintToString(P);
    // The right edge is column 49 and the bottom edge row 19. Both corners they share with the
    // other two edges, (49, 2) and (0, 19), take this colour.
    for (TPoint P : {TPoint{49, 2}, TPoint{0, 19}, TPoint{49, 19}, TPoint{49, 10}, TPoint{20, 19}})
      EXPECT_EQ(Pixels->At(P.X, P.Y), Rgb(C.BottomRight)) << testing::PrintToString(P);
    // Rows 0 and 1 lie above the panels, columns 50 and 51 between the first and the second.
    for (TPoint P : {TPoint{0, 0}, TPoint{49, 1}, TPoint{50, 10}, TPoint{51, 19}})
      EXPECT_EQ(Pixels->At(P.X, P.Y), Rgb(clBtnFace)) << "background " << testing::PrintToString(P);
    // The area is the panel's (0, 2, 50, 20) less the one-pixel bevel. Bounds have an exclusive
    // right side, so a limit of 47 lets column 46 be the last with ink.
    const TRect Ink = Pixels->Ink({1, 3, 49, 19});
    EXPECT_FALSE(IsRectEmpty(Ink)) << "a text too long for the panel is still drawn";
    EXPECT_GE(Ink.Left, 3);
    EXPECT_LE(Ink.Right, 47);
    EXPECT_GE(Ink.Top, 3);
    EXPECT_LE(Ink.Bottom, 19);
  }
}

TEST_F(BarPaintTest, AnImageSitsAtTheLeadingEdgeAndTheTextMakesRoomForIt) {
  Bar->SetImages(&Images);
  TPanelItem* WithImage = AddTextPanel(80, "Ready");
  WithImage->SetImageIndex(0);
  AddTextPanel(80, "Ready");  // at x 82, without image
  AddPanel();
  const auto Pixels = Shown();
  // The 16-pixel image starts 3 pixels into the panel and ends at 19. After 2 more pixels the text
  // begins at 21.
  EXPECT_EQ(Pixels->Bounds({0, 0, 80, 20}, IsRed), (TRect{3, 3, 19, 19}));
  const TRect Text = Pixels->Ink({19, 3, 79, 19});
  EXPECT_FALSE(IsRectEmpty(Text));
  EXPECT_GE(Text.Left, 21);
  // Without an image, text starts 3 pixels into its panel, here at 82 + 3 = 85. With one it starts
  // at 21, which is the 18 pixels of difference.
  EXPECT_EQ(Pixels->Area(21, 3, 56, 16), Pixels->Area(85, 3, 56, 16))
      << "the text is drawn as without an image, 18 pixels further on";

  WithImage->SetEnabled(false);
  const auto Disabled = Shown();
  EXPECT_EQ(Disabled->Bounds({0, 0, 80, 20}, IsRed), TRect{}) << "a disabled panel greys it";
  // The dark copy covers (3, 3) to (18, 18) and hides most of the light one, which starts at (4,
  // 4). Column 19 shows the light copy from row 4 on, while row 3 of that column stays background.
  EXPECT_EQ(Disabled->At(3, 3), Rgb(clBtnShadow));
  EXPECT_EQ(Disabled->At(18, 18), Rgb(clBtnShadow));
  EXPECT_EQ(Disabled->At(19, 4), Rgb(clBtnHighlight)) << "the light copy 1 pixel right and down";
  EXPECT_EQ(Disabled->At(19, 18), Rgb(clBtnHighlight));
  EXPECT_EQ(Disabled->At(19, 3), Rgb(clBtnFace));
}

TEST_F(BarPaintTest, RightToLeftPanelsDrawTheImageAtTheRightAndTheTextBeforeIt) {
  const TMiddleEastScope MiddleEast(true);
  Bar->SetImages(&Images);
  TPanelItem* Panel = AddTextPanel(50, "ab");
  Panel->SetImageIndex(0);
  Panel->SetBiDiMode(bdRightToLeft);
  AddPanel();
  const auto Pixels = Shown();
  // Mirrored, the content ends 3 pixels before the panel's right side, at 47. The image takes 47 -
  // 16 = 31 onwards, and the text must end 2 pixels before it, at 29.
  EXPECT_EQ(Pixels->Bounds({0, 0, 50, 20}, IsRed), (TRect{31, 3, 47, 19}));
  const TRect Text = Pixels->Ink({1, 3, 31, 19});
  EXPECT_FALSE(IsRectEmpty(Text));
  EXPECT_GE(Text.Left, 3);
  EXPECT_LE(Text.Right, 29);
  EXPECT_GE(Text.Right, 25) << "aligned to the right";
}

TEST_F(BarPaintTest, DataStatePanelsShowTheirGlyphAndMoveTheText) {
  TPanelItem* State = AddPanel(120);
  State->SetStyle(psDataState);
  // The comparison below needs a plain panel with the same text and the same Enabled, so both are
  // settled first.
  ASSERT_EQ(State->GetText(), "Inactive");
  ASSERT_FALSE(State->GetEnabled()) << "no data source";
  TPanelItem* Plain = AddTextPanel(120, "Inactive");  // at x 122
  Plain->SetEnabled(false);
  AddPanel();
  const auto Pixels = Shown();
  const TRect Glyph = Pixels->Ink({1, 3, 21, 19});
  EXPECT_FALSE(IsRectEmpty(Glyph));
  EXPECT_GE(Glyph.Left, 3);
  EXPECT_GE(Glyph.Top, 3);
  EXPECT_LE(Glyph.Right, 20) << "a greyed 16-pixel glyph at x 3, its light copy one further";
  // Greying leaves only the shadow and highlight colours on the button face. A pixel of any other
  // colour would give a non-empty rectangle.
  EXPECT_EQ(Pixels->Bounds({1, 3, 21, 19},
                           [](TColorRef C) {
                             return C != Rgb(clBtnFace) && C != Rgb(clBtnShadow) &&
                                    C != Rgb(clBtnHighlight);
                           }),
            TRect{})
      << "greyed, as the panel is disabled";
  // Two blank areas would also be equal, so the plain panel must first be seen to have text.
  EXPECT_FALSE(IsRectEmpty(Pixels->Ink({125, 3, 239, 19})));
  // The text starts at 21 here and at 122 + 3 = 125 in the plain panel.
  EXPECT_EQ(Pixels->Area(21, 3, 96, 16), Pixels->Area(125, 3, 96, 16))
      << "the text starts 18 pixels later than in a text panel";
}

TEST_F(BarPaintTest, DisabledTextIsEmbossed) {
  TPanelItem* Panel = AddTextPanel(80, "Offline");
  Panel->SetEnabled(false);
  AddPanel();
  const TColor FontColor = Panel->GetFont()->GetColor();
  // If the font had the shadow colour, the dark copy could not be told from ordinary text.
  ASSERT_NE(Rgb(FontColor), Rgb(clBtnShadow));
  const auto Pixels = Shown();
  const TRect Inside{1, 3, 79, 19};
  // Light and Dark are the offsets of the two copies, applied both right and down. The light copy
  // is drawn first, so the dark one wins where they overlap.
  const auto Draw = [&](int32_t Light, int32_t Dark) {
    return Reference(
        [&](TCanvas* Canvas) {
          Canvas->SetFont(Panel->GetFont());
          for (auto [Offset, Color] :
               {std::pair{Light, clBtnHighlight}, std::pair{Dark, clBtnShadow}}) {
            TRect R{3 + Offset, 3 + Offset, 77 + Offset, 19 + Offset};
            Canvas->GetFont()->SetColor(Color);
            DrawText(Canvas->GetHandle(), "Offline", -1, R, PanelText);
          }
        },
        Inside);
  };
  // Width 78 and height 16 from (1, 3) cover the same pixels as Inside, 79 - 1 by 19 - 3.
  const std::vector<TColorRef> Embossed = Pixels->Area(1, 3, 78, 16);
  EXPECT_EQ(Embossed, Draw(1, 0)) << "a light copy 1 pixel right and down under a dark one";
  EXPECT_NE(Embossed, Draw(-1, 0)) << "not up and left";
  EXPECT_NE(Embossed, Draw(0, 1)) << "not the dark copy below";
  EXPECT_EQ(Panel->GetFont()->GetColor(), FontColor) << "the panel's font is left alone";

  Panel->SetEnabled(true);
  const std::vector<TColorRef> Plain = Reference(
      [&](TCanvas* Canvas) {
        Canvas->SetFont(Panel->GetFont());
        TRect R{3, 3, 77, 19};
        DrawText(Canvas->GetHandle(), "Offline", -1, R, PanelText);
      },
      Inside);
  EXPECT_EQ(Shown()->Area(1, 3, 78, 16), Plain) << "enabled, once in the font's colour";
}

TEST_F(BarPaintTest, ProgressBlocksFillThePanelFromItsLeadingEdge) {
  struct TCase {
    int32_t Width;
    uint32_t Percent;
    std::string Blocks;  // from column 2 on, the rest of the inner area stays empty
  };
  const std::string Block(9, '#');
  // Blocks are 9 columns wide with gaps of 2, so they start at columns 2, 13, 24, 35 and 46. At
  // 100 percent in a 50-pixel panel only one column of the fifth fits; at 88 percent of 44 the
  // fourth is cut to six.
  const TCase Cases[] = {
      {50, 100, Block + ".." + Block + ".." + Block + ".." + Block + "..#"},
      {50, 50, Block + ".." + Block},
      {50, 1, ""},
      {44, 22, Block},
      {44, 88, Block + ".." + Block + ".." + Block + "..######"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Width << " wide at " << C.Percent);
    Bar->GetPanels()->Clear();
    TPanelItem* Panel = AddPanel(C.Width);
    Panel->SetStyle(psProgress);
    Panel->SetPosition(C.Percent);
    AddPanel();
    const auto Pixels = Shown();
    // The inner area is the width less 2 columns on each side. At 50 percent of a 50-pixel panel,
    // 20 characters of blocks are followed by 26 dots to make 46.
    const std::string Row = C.Blocks + std::string(C.Width - 4 - C.Blocks.size(), '.');
    EXPECT_EQ(BlockRow(*Pixels, 2, C.Width - 2, 5), Row);
    EXPECT_EQ(BlockRow(*Pixels, 2, C.Width - 2, 17), Row) << "blocks fill the inner height";
    // Rows 3 and 18 stay empty between the bevel and the blocks, as does column 1.
    EXPECT_EQ(BlockRow(*Pixels, 1, C.Width - 1, 3), std::string(C.Width - 2, '.'));
    EXPECT_EQ(BlockRow(*Pixels, 1, C.Width - 1, 18), std::string(C.Width - 2, '.'));
    EXPECT_EQ(Pixels->At(1, 5), Rgb(clBtnFace));
    EXPECT_EQ(Pixels->At(0, 5), Rgb(clBtnShadow)) << "inside the bevel";
  }
}

TEST_F(BarPaintTest, TheGripIsDrawnOnlyForASizeableForm) {
  AddPanel(50);
  AddPanel();
  const TRect GripArea{387, 3, 399, 19};
  EXPECT_GT(Shown()->Count(GripArea, clBtnShadow), 0);

  Bar->SetSizeGrip(false);
  auto Pixels = Shown();
  EXPECT_EQ(Pixels->Ink(GripArea), TRect{}) << "the last panel reaches the edge instead";
  EXPECT_EQ(Pixels->At(399, 10), Rgb(clBtnHighlight)) << "with its frame";

  Bar->SetSizeGrip(true);
  // The grip property is on again, so only the border style can keep the grip away here.
  Form->SetBorderStyle(bsSingle);
  Pixels = Shown();
  EXPECT_EQ(Pixels->Ink(GripArea), TRect{});
  EXPECT_EQ(Pixels->At(399, 10), Rgb(clBtnHighlight));
}

TEST_F(BarPaintTest, TheSimplePanelReplacesThePanelsButNotTheGrip) {
  AddTextPanel(50, "First");
  AddTextPanel(60, "Second");
  Bar->GetSimplePanel()->SetVisible(true);
  const auto Pixels = Shown();
  EXPECT_EQ(Pixels->Ink({1, 3, 385, 19}), TRect{}) << "no panel drawn, the simple text is empty";
  EXPECT_EQ(Pixels->At(0, 10), Rgb(clBtnShadow));
  // The grip starts at 386, which makes 385 the last column of the simple panel and the place of
  // its right edge.
  EXPECT_EQ(Pixels->At(385, 10), Rgb(clBtnHighlight)) << "the simple panel ends at the grip";
  EXPECT_GT(Pixels->Count({387, 3, 399, 19}, clBtnShadow), 0);

  Bar->GetSimplePanel()->SetText("Loading");
  EXPECT_FALSE(IsRectEmpty(Shown()->Ink({1, 3, 385, 19})));
}

TEST_F(BarPaintTest, TheBarsColourNeverChangesTheBackground) {
  AddTextPanel(50, "");
  AddPanel();
  for (TColor Color : {clRed, clWindow, clBlack}) {
    SCOPED_TRACE(Color);
    Bar->SetColor(Color);
    const auto Pixels = Shown();
    // The points lie above the panels, inside the empty first panel and in the gap after it. The
    // panel has no text that could cover (10, 10).
    for (TPoint P : {TPoint{0, 0}, TPoint{399, 1}, TPoint{10, 10}, TPoint{50, 10}})
      EXPECT_EQ(Pixels->At(P.X, P.Y), Rgb(clBtnFace)) << testing::PrintToString(P);
  }
}

TEST_F(BarPaintTest, OwnerDrawPanelsGetTheAreaInsideTheirBevelAndNothingElse) {
  Bar->SetImages(&Images);
  TPanelItem* Panel = AddPanel(50);
  Panel->SetStyle(psOwnerDraw);
  Panel->SetText("Hidden");
  Panel->SetImageIndex(0);
  AddPanel();
  const auto Pixels = Shown();
  // The text and the image index are both set, so an empty interior shows that the style
  // suppresses them.
  EXPECT_EQ(Pixels->Ink({1, 3, 49, 19}), TRect{}) << "without a handler only the bevel shows";

  std::vector<TRect> Given;
  Panel->OnDraw = TDrawPanelEvent([&](TCanvas* Canvas, TPanelItem* Drawn, const TRect& R) {
    EXPECT_EQ(Drawn, Panel);
    Given.push_back(R);
    Canvas->GetBrush()->SetColor(clLime);
    Canvas->FillRect(R);
  });
  const auto Drawn = Shown();
  // Comparing the whole vector also checks that one paint calls the handler exactly once.
  EXPECT_EQ(Given, std::vector<TRect>{(TRect{1, 3, 49, 19})});
  // The search reaches column 59, so a fill spilling into the gap or the neighbouring panel would
  // be noticed.
  EXPECT_EQ(Drawn->Bounds({0, 0, 60, 20}, [](TColorRef C) { return C == Rgb(clLime); }),
            (TRect{1, 3, 49, 19}))
      << "no image or text over what the handler drew";
  EXPECT_EQ(Drawn->At(0, 2), Rgb(clBtnShadow));
  EXPECT_EQ(Drawn->At(49, 19), Rgb(clBtnHighlight));
}

TEST_F(BarPaintTest, APanelAnOwnerDrawHandlerWidensMovesTheNextPanelInTheSamePaint) {
  TPanelItem* Drawn = AddPanel(40);
  Drawn->SetStyle(psOwnerDraw);
  Drawn->OnDraw =
      TDrawPanelEvent([](TCanvas*, TPanelItem* Panel, const TRect&) { Panel->SetWidth(100); });
  AddPanel();
  const auto Pixels = Shown();
  // The new width of 100 and the gap of 2 give 102, the old width of 40 would give 42. PaintBar
  // sends a single paint message, so this is the paint in which the handler ran.
  EXPECT_EQ(Pixels->At(102, 5), Rgb(clBtnShadow)) << "the next panel's bevel starts at 102";
  EXPECT_EQ(Pixels->At(42, 5), Rgb(clBtnFace)) << "not where it started before the handler ran";
}

// The walk over the panels had added up the widths before the second panel when its handler
// widened the first, and placed the third after the first's old width.
TEST_F(BarPaintTest, APanelWidenedByALaterPanelsHandlerMovesThePanelsPaintedAfterIt) {
  TPanelItem* First = AddTextPanel(50, "First");
  TPanelItem* Widening = AddPanel(60);
  Widening->SetStyle(psOwnerDraw);
  Widening->OnDraw =
      TDrawPanelEvent([&](TCanvas*, TPanelItem*, const TRect&) { First->SetWidth(100); });
  TPanelItem* Third = AddPanel(70);
  Third->SetStyle(psOwnerDraw);
  std::vector<TRect> Given;
  Third->OnDraw =
      TDrawPanelEvent([&](TCanvas*, TPanelItem*, const TRect& R) { Given.push_back(R); });
  AddPanel();
  PaintBar();
  ASSERT_FALSE(Given.empty());
  // The first panel is now 100 wide, so the second spans 102 to 162 and the third starts at 164,
  // its inner area at 165. The old width of 50 would give 114 and 115. Only the first call counts,
  // since a later paint would start from the new width anyway.
  EXPECT_EQ(Given.front(), (TRect{165, 3, 233, 19})) << "not (115, 3, 183, 19)";
  EXPECT_EQ(Third->GetRect(), (TRect{164, 2, 234, 20})) << "where GetRect puts it";
}

TEST_F(BarPaintTest, AFailingOwnerDrawHandlerLeavesTheRestPaintedAndReachesTheApplication) {
  TPanelItem* Broken = AddPanel(50);
  Broken->SetStyle(psOwnerDraw);
  Broken->OnDraw = TDrawPanelEvent(
      [](TCanvas*, TPanelItem*, const TRect&) { throw Exception("Cannot draw the chart"); });
  AddTextPanel(60, "After");
  AddPanel();
  // The trap must stand before the form is shown, because any paint from then on can throw. The
  // event loop is used here since it is what hands the exception to the application.
  const TExceptionTrap Trap;
  Form->Show();
  Bar->Invalidate();
  ASSERT_TRUE(PumpUntil([&] { return !Trap.Messages.empty(); }));
  EXPECT_EQ(Trap.Messages.front(), "Cannot draw the chart");
  EXPECT_EQ(Trap.Senders.front(), Bar);
  // Shown would send another paint, and with it another exception straight into the test, so the
  // pixels are read as the loop left them.
  const TWindowPixels Pixels(Bar->GetHandle());
  EXPECT_EQ(Pixels.At(52, 2), Rgb(clBtnShadow)) << "the next panel is drawn";
  EXPECT_FALSE(IsRectEmpty(Pixels.Ink({53, 3, 111, 19}))) << "with its text";
  EXPECT_GT(Pixels.Count({387, 3, 399, 19}, clBtnShadow), 0) << "and the grip";
  EXPECT_EQ(Pixels.At(0, 2), Rgb(clBtnShadow)) << "the failing panel keeps its bevel";
  // The handler goes before the form closes, so that a further paint cannot throw again.
  Broken->OnDraw = {};
  Form->Close();
}

}  // namespace tests
