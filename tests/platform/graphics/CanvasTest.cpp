/*
 * Checks filling, pixel access, bitmap copying and the handling of device contexts on a canvas.
 * Most tests draw on a small bitmap from FilledBitmap and read single pixels back, choosing points
 * on both sides of an edge. The last tests lend a canvas a screen context through SetHandle and
 * take it away again with a null handle. A canvas of its own then has no context and throws, while
 * one that belongs to a bitmap goes back to drawing on that bitmap.
 */
#include "platform/graphics/Canvas.h"

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/graphics/DrawText.h"
#include "tests/platform/graphics/GraphicsTesting.h"

namespace tests {

using namespace zorv;

namespace {

// Filled is painted red on white; Expected tells whether the pixel at Probe must turn red.
struct TFillCase {
  const char* Name;
  TRect Filled;
  TPoint Probe;
  bool Expected;
};

// Names the case in test listings.
void PrintTo(const TFillCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class FillRectTest : public testing::TestWithParam<TFillCase> {};

}  // namespace

// Right and bottom edges are exclusive, and an inverted rectangle fills nothing.
TEST_P(FillRectTest, FillsExactlyTheRectangle) {
  const TFillCase& Case = GetParam();
  auto Bitmap = FilledBitmap(10, 10, clWhite);
  TCanvas* Canvas = Bitmap->GetCanvas();
  Canvas->GetBrush()->SetColor(clRed);
  Canvas->FillRect(Case.Filled);
  EXPECT_EQ(Canvas->GetPixel(Case.Probe.X, Case.Probe.Y), Case.Expected ? clRed : clWhite);
}

// The rectangle {2, 3, 5, 7} covers columns 2 to 4 and rows 3 to 6, and the probes sit just inside
// and just outside it. The inverted cases probe (3, 4), which would turn red if the edges were
// swapped into order instead of the fill being skipped.
INSTANTIATE_TEST_SUITE_P(Canvas, FillRectTest,
                         testing::Values(TFillCase{"TopLeft", {2, 3, 5, 7}, {2, 3}, true},
                                         TFillCase{"BottomRight", {2, 3, 5, 7}, {4, 6}, true},
                                         TFillCase{"RightEdge", {2, 3, 5, 7}, {5, 6}, false},
                                         TFillCase{"BottomEdge", {2, 3, 5, 7}, {4, 7}, false},
                                         TFillCase{"LeftOfIt", {2, 3, 5, 7}, {1, 3}, false},
                                         TFillCase{"InvertedWidth", {5, 3, 2, 7}, {3, 4}, false},
                                         TFillCase{"InvertedHeight", {2, 7, 5, 3}, {3, 4}, false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(CanvasTest, ClearBrushFillsNothingUntilAColourIsSet) {
  auto Bitmap = FilledBitmap(4, 4, clWhite);
  TCanvas* Canvas = Bitmap->GetCanvas();
  Canvas->GetBrush()->SetStyle(bsClear);
  Canvas->FillRect({0, 0, 4, 4});
  EXPECT_EQ(Canvas->GetPixel(1, 1), clWhite);
  // Setting a colour also turns a clear brush solid. Code that wants a clear brush must therefore
  // set the style after the colour.
  Canvas->GetBrush()->SetColor(clBlue);
  EXPECT_EQ(Canvas->GetBrush()->GetStyle(), bsSolid);
  Canvas->FillRect({0, 0, 4, 4});
  EXPECT_EQ(Canvas->GetPixel(1, 1), clBlue);
}

TEST(CanvasTest, SystemColoursFillInTheirThemeColour) {
  auto Bitmap = FilledBitmap(4, 4, clBtnFace);
  // The bitmap stores the resolved colour, not the system colour's symbolic value, so the expected
  // side goes through ColorToRGB.
  EXPECT_EQ(static_cast<TColorRef>(Bitmap->GetCanvas()->GetPixel(0, 0)), ColorToRGB(clBtnFace));
}

TEST(CanvasTest, PixelsOutsideTheBitmapAreInvalid) {
  auto Bitmap = FilledBitmap(3, 2, clWhite);
  TCanvas* Canvas = Bitmap->GetCanvas();
  Canvas->SetPixel(2, 1, clLime);
  // Column 3 is one past the right edge of a bitmap 3 wide; the write is ignored without an
  // exception.
  Canvas->SetPixel(3, 1, clLime);
  EXPECT_EQ(Canvas->GetPixel(2, 1), clLime);
  // These points lie one step past the right, left and bottom edges.
  for (TPoint Outside : {TPoint{3, 1}, TPoint{-1, 0}, TPoint{0, 2}})
    EXPECT_EQ(static_cast<TColorRef>(Canvas->GetPixel(Outside.X, Outside.Y)), CLR_INVALID);
}

TEST(CanvasTest, DrawCopiesTheBitmapAtItsPlace) {
  auto Source = FilledBitmap(3, 2, clRed);
  Source->GetCanvas()->SetPixel(2, 1, clBlue);
  auto Target = FilledBitmap(10, 10, clWhite);
  TCanvas* Canvas = Target->GetCanvas();
  EXPECT_EQ(Canvas->GetCopyMode(), static_cast<int32_t>(SRCCOPY));
  // The 3 x 2 source lands on columns 4 to 6 and rows 5 and 6, so its blue pixel (2, 1) arrives at
  // (4 + 2, 5 + 1) = (6, 6). The ink bounds have exclusive right and bottom edges, hence 7 and 7.
  Canvas->Draw(4, 5, Source.get());
  EXPECT_EQ(Canvas->GetPixel(4, 5), clRed);
  EXPECT_EQ(Canvas->GetPixel(6, 6), clBlue);
  EXPECT_EQ(InkBounds(*Target, clWhite), (TRect{4, 5, 7, 7}));
}

TEST(CanvasTest, ACanvasWithoutContextRefusesToDraw) {
  TCanvas Canvas;
  EXPECT_FALSE(Canvas.HandleAllocated());
  // FAIL returns from the test without throwing, so the handler sees only what FillRect threw.
  try {
    Canvas.FillRect({0, 0, 1, 1});
    FAIL() << "drew without a context";
  } catch (const EInvalidOp& E) {
    EXPECT_STREQ(E.what(), "Canvas does not allow drawing");
  }
}

// A form without a window measures its text on a borrowed screen context and gives it back.
TEST(CanvasTest, BorrowedScreenContextMeasuresInTheCanvasFont) {
  TCanvas Canvas;
  HDC Screen = GetDC(nullptr);
  Canvas.SetHandle(Screen);
  EXPECT_EQ(Canvas.GetHandle(), Screen);
  TRect Normal{0, 0, 0, 0};
  DrawText(Canvas.GetHandle(), "Measure", -1, Normal, DT_SINGLELINE | DT_CALCRECT);
  // The font changes while the context is already lent, and the next measurement must use the new
  // height.
  Canvas.GetFont()->SetHeight(-20);
  TRect Large{0, 0, 0, 0};
  DrawText(Canvas.GetHandle(), "Measure", -1, Large, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_GT(Large.Width(), Normal.Width());
  EXPECT_GT(Large.Height(), Normal.Height());
  // The canvas lets go of the context before ReleaseDC, so it does not keep a handle that has been
  // given back.
  Canvas.SetHandle(nullptr);
  EXPECT_FALSE(Canvas.HandleAllocated());
  ReleaseDC(nullptr, Screen);
  EXPECT_THROW(Canvas.GetHandle(), EInvalidOp);
}

// A bitmap's canvas that lent its place to an outside context makes its own again afterwards.
TEST(CanvasTest, BitmapCanvasRemakesItsContextAfterABorrowedOne) {
  auto Bitmap = FilledBitmap(2, 2, clWhite);
  TCanvas* Canvas = Bitmap->GetCanvas();
  HDC Screen = GetDC(nullptr);
  Canvas->SetHandle(Screen);
  Canvas->FillRect({0, 0, 2, 2});
  // A null handle ends the loan. Unlike the canvas on its own in the test above, this one can be
  // used again at once.
  Canvas->SetHandle(nullptr);
  ReleaseDC(nullptr, Screen);
  EXPECT_EQ(Canvas->GetPixel(0, 0), clWhite) << "the screen context draws nothing";
  Canvas->GetBrush()->SetColor(clMaroon);
  Canvas->FillRect({0, 0, 2, 2});
  // Reading maroon back shows that the new context is tied to the bitmap's own pixels again.
  EXPECT_EQ(Canvas->GetPixel(1, 1), clMaroon);
}

}  // namespace tests
