#include "component/private/Painting.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

namespace tests {

using namespace zorv;

namespace {

// The RGB value a colour (a system colour included) is drawn with.
TColor Rgb(TColor Color) {
  return static_cast<TColor>(ColorToRGB(Color));
}

// A canvas filled with a colour that no drawing uses, to tell painted pixels from the rest.
class PaintingTest : public testing::Test {
 protected:
  PaintingTest() {
    Bitmap.SetSize(60, 24);
    Canvas()->GetBrush()->SetColor(clLime);
    Canvas()->FillRect({0, 0, 60, 24});
  }
  TCanvas* Canvas() { return Bitmap.GetCanvas(); }
  TColor At(int X, int Y) { return Canvas()->GetPixel(X, Y); }
  // Which columns of row Y show the progress colour, as a string of '#' and '.'.
  std::string BlockRow(int Left, int Right, int Y) {
    std::string Row;
    for (int X = Left; X < Right; ++X)
      Row += At(X, Y) == Rgb(clHighlight) ? '#' : '.';
    return Row;
  }

  TBitmap Bitmap;
};

}  // namespace

TEST(ProgressBlocksTest, CountsInExtendedPrecision) {
  struct TCase {
    int32_t Width, Height, Percent;
    int64_t Count;
  };
  // Progress areas (outer size) and their inner area 2 pixels smaller.
  const TCase Cases[] = {
      {48, 16, 100, 5}, {48, 16, 50, 2}, {48, 16, 1, 0},  {48, 16, 0, 0},    {48, 16, 150, 7},
      {42, 16, 22, 1},  {42, 16, 88, 4}, {12, 16, 55, 0}, {242, 16, 66, 14},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Width << "x" << C.Height << " at " << C.Percent);
    const TProgressBlocks Blocks = CalcProgressBlocks(C.Width - 2, C.Height - 2, C.Percent);
    EXPECT_EQ(Blocks.BlockWidth, 9);
    EXPECT_EQ(Blocks.Count, C.Count);
  }
  EXPECT_EQ(CalcProgressBlocks(40, -2, 100).Count, 0) << "a bar too low for blocks";
}

TEST_F(PaintingTest, ProgressBlocksAreCutOnePixelShortOfTheInnerEdge) {
  DrawProgress(Canvas(), {1, 3, 49, 19}, 100);
  // Blocks at x 1, 12, 23, 34 and 45 of the area, the fifth cut to one pixel.
  const std::string Blocks = "#########..#########..#########..#########..#";
  EXPECT_EQ(BlockRow(2, 2 + 46, 4), Blocks + ".");
  EXPECT_EQ(BlockRow(2, 2 + 46, 17), Blocks + ".") << "blocks fill the inner height";
  EXPECT_EQ(BlockRow(1, 49, 3), std::string(48, '.')) << "1 pixel off the top edge";
  EXPECT_EQ(At(1, 4), Rgb(clBtnFace)) << "the area's background is button face";
  EXPECT_EQ(At(0, 4), clLime) << "nothing outside the area";

  DrawProgress(Canvas(), {1, 3, 49, 19}, 1000000);
  EXPECT_EQ(BlockRow(2, 2 + 46, 4), Blocks + ".") << "far above 100 looks like 100";
  DrawProgress(Canvas(), {1, 3, 49, 19}, 50);
  EXPECT_EQ(BlockRow(2, 2 + 46, 4), "#########..#########" + std::string(26, '.'));
}

TEST_F(PaintingTest, ProgressAreasWithoutRoomDrawNothingOutside) {
  DrawProgress(Canvas(), {10, 5, 10, 20}, 100);  // no width
  EXPECT_EQ(At(10, 10), clLime);
  DrawProgress(Canvas(), {10, 5, 30, 6}, 100);  // one pixel high
  EXPECT_EQ(At(10, 5), Rgb(clBtnFace));
  EXPECT_EQ(At(10, 6), clLime);
}

TEST_F(PaintingTest, BevelsUseShadowAndHighlightAndShrinkTheArea) {
  struct TCase {
    TPanelBevel Bevel;
    TColor TopLeft, BottomRight;
  };
  for (const TCase& C : {TCase{pbLowered, clBtnShadow, clBtnHighlight},
                         TCase{pbRaised, clBtnHighlight, clBtnShadow}}) {
    SCOPED_TRACE(C.Bevel);
    TRect R{0, 2, 50, 20};
    DrawBevel(Canvas(), R, C.Bevel);
    EXPECT_EQ(R, (TRect{1, 3, 49, 19}));
    EXPECT_EQ(At(0, 2), Rgb(C.TopLeft));
    EXPECT_EQ(At(0, 10), Rgb(C.TopLeft));
    EXPECT_EQ(At(20, 2), Rgb(C.TopLeft));
    EXPECT_EQ(At(49, 2), Rgb(C.BottomRight)) << "top-right corner";
    EXPECT_EQ(At(0, 19), Rgb(C.BottomRight)) << "bottom-left corner";
    EXPECT_EQ(At(49, 10), Rgb(C.BottomRight));
    EXPECT_EQ(At(20, 19), Rgb(C.BottomRight));
    EXPECT_EQ(At(1, 3), clLime) << "the inside is left alone";
  }
  TRect R{0, 2, 50, 20};
  Canvas()->FillRect({0, 0, 60, 24});
  DrawBevel(Canvas(), R, pbNone);
  EXPECT_EQ(R, (TRect{1, 3, 49, 19}));
  EXPECT_EQ(At(0, 2), clLime);
}

}  // namespace tests
