/*
 * Checks how text is measured, placed, clipped and coloured by comparing what DT_CALCRECT reports
 * with the pixels that really change. The fixture holds one white bitmap; Measure gives sizes
 * without drawing, and Draw returns the bounds of everything that is not white. Ink adds up from
 * one Draw to the next, so tests that compare drawings call Erase between them. Expected values
 * come from measured widths and line heights rather than fixed numbers, so they do not depend on
 * the font that is found.
 */
#include "platform/graphics/DrawText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/platform/graphics/GraphicsTesting.h"

namespace tests {

using namespace zorv;

namespace {

// Black text on a white 120 x 30 bitmap, with a clear brush as the status bar draws it.
class DrawTextTest : public testing::Test {
 protected:
  // Canvas is made from Bitmap, which works because Bitmap is declared first and members are
  // initialised in the order of declaration.
  DrawTextTest() : Bitmap(FilledBitmap(120, 30, clWhite)), Canvas(Bitmap->GetCanvas()) {
    Canvas->GetFont()->SetColor(clBlack);
    Canvas->GetBrush()->SetStyle(bsClear);
  }

  // Draws Text in R and returns where ink landed.
  TRect Draw(std::string_view Text, TRect R, uint32_t Flags) {
    // R is this method's own copy, so the caller's rectangle keeps its values.
    DrawText(Canvas->GetHandle(), Text, -1, R, Flags);
    return InkBounds(*Bitmap, clWhite);
  }
  TRect Measure(std::string_view Text, uint32_t Flags = DT_SINGLELINE, int Length = -1) {
    // Starting from zero makes Right and Bottom the measured width and height.
    TRect R{0, 0, 0, 0};
    DrawText(Canvas->GetHandle(), Text, Length, R, Flags | DT_CALCRECT);
    return R;
  }
  // Empty text has no width but still takes one line's height.
  int LineHeight() { return Measure("").Height(); }
  // Makes the bitmap white again for the next drawing.
  void Erase() {
    // Setting the colour also makes the brush solid, which the fill needs. The style goes back to
    // clear last, so later text is drawn without a background.
    Canvas->GetBrush()->SetColor(clWhite);
    Canvas->FillRect({0, 0, 120, 30});
    Canvas->GetBrush()->SetStyle(bsClear);
  }

  std::unique_ptr<TBitmap> Bitmap;
  TCanvas* Canvas;
};

}  // namespace

TEST_F(DrawTextTest, CalcRectMeasuresWithoutDrawing) {
  // Measuring keeps the left and top edges and replaces the other two: Bottom becomes 7 + Height
  // in place of 30.
  TRect R{5, 7, 120, 30};
  const int Height = DrawText(Canvas->GetHandle(), "Hello", -1, R, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_GT(Height, 0);
  EXPECT_EQ(R.Left, 5);
  EXPECT_EQ(R.Top, 7);
  EXPECT_EQ(R.Bottom, 7 + Height);
  EXPECT_GT(R.Width(), 0);
  EXPECT_EQ(InkBounds(*Bitmap, clWhite), TRect{});

  const TRect Empty = Measure("");
  EXPECT_EQ(Empty.Width(), 0);
  EXPECT_EQ(Empty.Height(), Height) << "an empty text still has a line height";
  EXPECT_GT(Measure("Hello world").Width(), R.Width());
}

TEST_F(DrawTextTest, BoldTextIsWider) {
  const int Normal = Measure("Status bar").Width();
  Canvas->GetFont()->SetStyle({fsBold});
  EXPECT_GT(Measure("Status bar").Width(), Normal);
}

TEST_F(DrawTextTest, LengthTakesTheFirstBytes) {
  // The length counts bytes, and -1 takes the whole text. A length past the end, such as 50 for
  // five letters, stops at the end, and 0 takes nothing.
  EXPECT_EQ(Measure("Hello", DT_SINGLELINE, 2), Measure("He"));
  EXPECT_EQ(Measure("Hello", DT_SINGLELINE, 50), Measure("Hello"));
  EXPECT_EQ(Measure("Hello", DT_SINGLELINE, 0).Width(), 0);
}

// A positive height is the whole cell; a negative one the characters alone, so it is larger.
TEST_F(DrawTextTest, FontHeightSignChoosesCellOrCharacterHeight) {
  Canvas->GetFont()->SetHeight(16);
  const int Cell = LineHeight();
  // One pixel either way is allowed for rounding in the font's metrics.
  EXPECT_LE(std::abs(Cell - 16), 1);
  Canvas->GetFont()->SetHeight(-16);
  EXPECT_GT(LineHeight(), Cell);
}

TEST_F(DrawTextTest, LineBreaksStartNewLinesUnlessSingleLine) {
  const int Line = LineHeight();
  // The pair \r\n counts as one break; two would give a height of three lines. The width is that
  // of the widest line.
  const TRect Lines = Measure("ab\r\ncdef", 0);
  EXPECT_EQ(Lines.Height(), 2 * Line);
  EXPECT_EQ(Lines.Width(), Measure("cdef").Width());
  // Measure passes DT_SINGLELINE by default, and the break then does not start a line.
  EXPECT_EQ(Measure("ab\ncdef").Height(), Line);
}

namespace {

struct TAlignCase {
  const char* Name;
  uint32_t Flags;
};

// Names the case in test listings.
void PrintTo(const TAlignCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one from DrawTextTest.
class DrawTextAlignTest : public DrawTextTest, public testing::WithParamInterface<TAlignCase> {};

}  // namespace

// The ink of the text lies in the span its measured width gives at the aligned place.
TEST_P(DrawTextAlignTest, PlacesTheLineInTheRectangle) {
  const TRect R{10, 0, 110, 30};
  const int Width = Measure("Hi").Width();
  const uint32_t Flags = GetParam().Flags;
  // If the text were 20 wide, it would start at 10 + (100 - 20) / 2 = 50 when centred, at 110 - 20
  // = 90 on the right and at 10 on the left.
  const int Start = (Flags & DT_CENTER)  ? R.Left + (R.Width() - Width) / 2
                    : (Flags & DT_RIGHT) ? R.Right - Width
                                         : R.Left;
  const TRect Ink = Draw("Hi", R, Flags | DT_SINGLELINE);
  // A glyph may leave blank space at its sides, so ink can begin or end up to two pixels inside
  // the measured span but never outside it.
  EXPECT_GE(Ink.Left, Start);
  EXPECT_LE(Ink.Left, Start + 2);
  EXPECT_LE(Ink.Right, Start + Width);
  EXPECT_GE(Ink.Right, Start + Width - 2);
}

INSTANTIATE_TEST_SUITE_P(DrawText, DrawTextAlignTest,
                         testing::Values(TAlignCase{"Left", DT_LEFT},
                                         TAlignCase{"Center", DT_CENTER},
                                         TAlignCase{"Right", DT_RIGHT}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(DrawTextTest, VCenterCentresTheLine) {
  const TRect Top = Draw("Hg", {0, 0, 60, 30}, DT_SINGLELINE);
  // Without this the second bounds would also take in the first drawing.
  Erase();
  const TRect Centred = Draw("Hg", {0, 0, 60, 30}, DT_SINGLELINE | DT_VCENTER);
  EXPECT_EQ(Centred.Top - Top.Top, (30 - LineHeight()) / 2);
  EXPECT_EQ(Centred.Height(), Top.Height());
}

TEST_F(DrawTextTest, ClipsToTheRectangle) {
  // At 30 x 6 the rectangle is too small for the text, so the clipping has to work at its edges.
  const TRect R{10, 8, 40, 14};
  const TRect Ink = Draw("Hello wonderful world", R, DT_SINGLELINE);
  ASSERT_NE(Ink, TRect{});
  EXPECT_GE(Ink.Left, R.Left);
  EXPECT_GE(Ink.Top, R.Top);
  EXPECT_LE(Ink.Right, R.Right);
  EXPECT_LE(Ink.Bottom, R.Bottom);
}

TEST_F(DrawTextTest, EllipsisShortensOnlyTextThatDoesNotFit) {
  const uint32_t Flags = DT_SINGLELINE | DT_VCENTER;
  // Returns the ink bounds and all pixels of a drawing on a fresh background, so two results can
  // be compared whole.
  auto DrawnAs = [&](std::string_view Text, TRect R, uint32_t DrawFlags) {
    Erase();
    const TRect Ink = Draw(Text, R, DrawFlags);
    return std::make_pair(Ink, Pixels(*Bitmap));
  };
  const TRect Wide{10, 0, 110, 30};
  // Text that fits must come out the same to the pixel, with or without the ellipsis flag.
  EXPECT_EQ(DrawnAs("Fits", Wide, Flags | DT_END_ELLIPSIS), DrawnAs("Fits", Wide, Flags));

  const TRect Narrow{10, 0, 50, 30};
  const auto [Elided, ElidedPixels] =
      DrawnAs("Hello wonderful world", Narrow, Flags | DT_END_ELLIPSIS);
  const auto [Clipped, ClippedPixels] = DrawnAs("Hello wonderful world", Narrow, Flags);
  // Both drawings stay within 40 pixels, so the bounds alone might not tell them apart; the pixels
  // show that the flag changed the text.
  EXPECT_NE(ElidedPixels, ClippedPixels);
  EXPECT_GE(Elided.Left, Narrow.Left);
  EXPECT_LE(Elided.Right, Narrow.Right);
  EXPECT_EQ(Elided.Left, Clipped.Left) << "the start of the text stays";
}

TEST_F(DrawTextTest, DrawsInTheFontColour) {
  Canvas->GetFont()->SetColor(clRed);
  Draw("HHH", {0, 0, 120, 30}, DT_SINGLELINE);
  const std::vector<TColor> All = Pixels(*Bitmap);
  // Edge pixels may be blended with the white background, so one pixel of pure red is enough.
  EXPECT_NE(std::find(All.begin(), All.end(), clRed), All.end());
}

// A solid brush fills the text's cell, a clear one leaves the background alone.
TEST_F(DrawTextTest, BrushStyleDecidesTheTextBackground) {
  const int Width = Measure("ab").Width();
  const int Height = LineHeight();
  // This also turns the fixture's clear brush solid. The probes below take the first and last
  // pixel of the cell, then the first one past its right and bottom edges. For a width of 14 the
  // cell spans columns 10 to 23, and column 24 stays white.
  Canvas->GetBrush()->SetColor(clYellow);
  Draw("ab", {10, 5, 110, 30}, DT_SINGLELINE);
  EXPECT_EQ(Canvas->GetPixel(10, 5), clYellow);
  EXPECT_EQ(Canvas->GetPixel(10 + Width - 1, 5 + Height - 1), clYellow);
  EXPECT_EQ(Canvas->GetPixel(10 + Width, 5), clWhite);
  EXPECT_EQ(Canvas->GetPixel(10, 5 + Height), clWhite);

  Erase();
  Canvas->GetBrush()->SetColor(clYellow);
  // Has to follow SetColor, which would make the brush solid again. The brush is still yellow but
  // must leave no yellow pixel.
  Canvas->GetBrush()->SetStyle(bsClear);
  Draw("ab", {10, 5, 110, 30}, DT_SINGLELINE);
  const std::vector<TColor> All = Pixels(*Bitmap);
  EXPECT_EQ(std::find(All.begin(), All.end(), clYellow), All.end());
}

// In right-to-left reading order a trailing neutral character goes to the left end.
TEST_F(DrawTextTest, RtlReadingReordersTheText) {
  // Draws on a new bitmap each time, so the fixture's own bitmap and font play no part.
  auto Drawn = [](std::string_view Text, uint32_t Flags) {
    auto Image = FilledBitmap(60, 20, clWhite);
    Image->GetCanvas()->GetFont()->SetColor(clBlack);
    TRect R{0, 0, 60, 20};
    DrawText(Image->GetCanvas()->GetHandle(), Text, -1, R, Flags | DT_SINGLELINE);
    return Pixels(*Image);
  };
  // Equal pixels also show that the flag changes only the order of the characters: the text still
  // starts at the left edge.
  EXPECT_EQ(Drawn("abc!", DT_RTLREADING), Drawn("!abc", 0));
  EXPECT_NE(Drawn("abc!", DT_RTLREADING), Drawn("abc!", 0));
}

}  // namespace tests
