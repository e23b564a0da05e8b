#include "platform/graphics/Frames.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/graphics/GraphicsTesting.h"

namespace tests {

using namespace zorv;

namespace {

// The bitmap as rows of letters: T for the top colour, B for the bottom colour, . for white.
std::vector<std::string> Picture(TBitmap& Bitmap) {
  std::vector<std::string> Rows;
  for (int32_t Y = 0; Y < Bitmap.GetHeight(); ++Y) {
    std::string Row;
    for (int32_t X = 0; X < Bitmap.GetWidth(); ++X) {
      const TColor Pixel = Bitmap.GetCanvas()->GetPixel(X, Y);
      Row += Pixel == clRed ? 'T' : Pixel == clBlue ? 'B' : Pixel == clWhite ? '.' : '?';
    }
    Rows.push_back(Row);
  }
  return Rows;
}

}  // namespace

TEST(Frame3DTest, DrawsTheOutermostPixelsAndShrinksTheRectangle) {
  auto Bitmap = FilledBitmap(8, 7, clWhite);
  TRect R{1, 1, 6, 5};
  Frame3D(Bitmap->GetCanvas(), R, clRed, clBlue, 1);
  EXPECT_EQ(Picture(*Bitmap), (std::vector<std::string>{"........",  //
                                                        ".TTTTB..",  //
                                                        ".T...B..",  //
                                                        ".T...B..",  //
                                                        ".BBBBB..",  //
                                                        "........",  //
                                                        "........"}));
  EXPECT_EQ(R, (TRect{2, 2, 5, 4}));
}

TEST(Frame3DTest, WidthNestsFrames) {
  auto Bitmap = FilledBitmap(6, 6, clWhite);
  TRect R{0, 0, 6, 6};
  Frame3D(Bitmap->GetCanvas(), R, clRed, clBlue, 2);
  EXPECT_EQ(Picture(*Bitmap), (std::vector<std::string>{"TTTTTB",  //
                                                        "TTTTBB",  //
                                                        "TT..BB",  //
                                                        "TT..BB",  //
                                                        "TBBBBB",  //
                                                        "BBBBBB"}));
  EXPECT_EQ(R, (TRect{2, 2, 4, 4}));
}

// The canvas keeps its own brush: a frame is not a fill.
TEST(Frame3DTest, LeavesTheCanvasBrushAlone) {
  auto Bitmap = FilledBitmap(4, 4, clWhite);
  TCanvas* Canvas = Bitmap->GetCanvas();
  Canvas->GetBrush()->SetStyle(bsClear);
  TRect R{0, 0, 4, 4};
  Frame3D(Canvas, R, clRed, clBlue, 1);
  EXPECT_EQ(Canvas->GetBrush()->GetStyle(), bsClear);
  EXPECT_EQ(Canvas->GetPixel(0, 0), clRed);
}

namespace {

// A status-bar-like area in button face colour with the grip rectangle in it.
class SizeGripTest : public testing::Test {
 protected:
  SizeGripTest() : Bitmap(FilledBitmap(24, 20, clBtnFace)) {}

  TColor Pixel(int32_t X, int32_t Y) { return Bitmap->GetCanvas()->GetPixel(X, Y); }
  static TColor Themed(TColor Color) { return static_cast<TColor>(ColorToRGB(Color)); }

  std::unique_ptr<TBitmap> Bitmap;
};

}  // namespace

TEST_F(SizeGripTest, RidgesFillOnlyTheLowerRightCorner) {
  const TRect R{2, 2, 22, 18};
  EXPECT_TRUE(
      DrawFrameControl(Bitmap->GetCanvas()->GetHandle(), R, DFC_SCROLL, DFCS_SCROLLSIZEGRIP));
  // Counted from the corner pixel, inwards and upwards: distances 1 and 2 shadow, 3 highlight,
  // 4 untouched, and so on for three ridges.
  EXPECT_EQ(Pixel(21, 17), Themed(clBtnFace));
  EXPECT_EQ(Pixel(21, 16), Themed(clBtnShadow));
  EXPECT_EQ(Pixel(20, 16), Themed(clBtnShadow));
  EXPECT_EQ(Pixel(21, 14), Themed(clBtnHighlight));
  EXPECT_EQ(Pixel(19, 16), Themed(clBtnHighlight));
  EXPECT_EQ(Pixel(21, 13), Themed(clBtnFace));
  EXPECT_EQ(Pixel(10, 17), Themed(clBtnHighlight)) << "third ridge, distance 11";
  for (int32_t Y = 0; Y < 20; ++Y)
    for (int32_t X = 0; X < 24; ++X) {
      const bool InCorner = PtInRect(R, {X, Y}) && (21 - X) + (17 - Y) <= 11;
      if (!InCorner) {
        EXPECT_EQ(Pixel(X, Y), Themed(clBtnFace)) << X << "," << Y;
      }
    }
}

// Right-to-left layout asks for state 17: the same grip in the lower-left corner.
TEST_F(SizeGripTest, RightToLeftStateMirrorsTheGrip) {
  const TRect R{0, 0, 24, 20};
  DrawFrameControl(Bitmap->GetCanvas()->GetHandle(), R, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
  auto Mirrored = FilledBitmap(24, 20, clBtnFace);
  DrawFrameControl(Mirrored->GetCanvas()->GetHandle(), R, DFC_SCROLL, DFCS_SCROLLSIZEGRIPRIGHT + 1);
  for (int32_t Y = 0; Y < 20; ++Y)
    for (int32_t X = 0; X < 24; ++X)
      ASSERT_EQ(Mirrored->GetCanvas()->GetPixel(X, Y), Pixel(23 - X, Y)) << X << "," << Y;
  EXPECT_NE(Pixel(23, 18), Themed(clBtnFace));
}

TEST_F(SizeGripTest, SmallRectanglesClipTheGrip) {
  const TRect R{4, 4, 10, 8};
  DrawFrameControl(Bitmap->GetCanvas()->GetHandle(), R, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
  EXPECT_EQ(InkBounds(*Bitmap, clBtnFace), (TRect{6, 4, 10, 8}));
}

// A form that cannot be sized gives the grip an empty rectangle: nothing is to be seen.
TEST_F(SizeGripTest, EmptyRectanglesAndOtherElementsDrawNothing) {
  HDC DC = Bitmap->GetCanvas()->GetHandle();
  EXPECT_TRUE(DrawFrameControl(DC, {24, 0, 24, 20}, DFC_SCROLL, DFCS_SCROLLSIZEGRIP));
  EXPECT_TRUE(DrawFrameControl(DC, {20, 18, 4, 2}, DFC_SCROLL, DFCS_SCROLLSIZEGRIP));
  EXPECT_FALSE(DrawFrameControl(DC, {0, 0, 24, 20}, DFC_SCROLL, 1)) << "a scroll arrow";
  EXPECT_FALSE(DrawFrameControl(DC, {0, 0, 24, 20}, 4, DFCS_SCROLLSIZEGRIP)) << "a button";
  EXPECT_EQ(InkBounds(*Bitmap, clBtnFace), TRect{});
}

}  // namespace tests
