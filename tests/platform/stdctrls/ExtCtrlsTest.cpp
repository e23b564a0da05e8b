/*
 * Checks bevels, panels, images and image lists by the pixels they put on the screen or on a
 * canvas, mostly by comparing single points with exact colours. Images and image lists find their
 * bitmaps by resource name, so RegisterTestBitmaps has to run before a definition or a setter
 * names one of them. Loading a name that is not registered must throw and leave the earlier
 * content in place.
 */
#include "platform/stdctrls/ExtCtrls.h"

#include <gtest/gtest.h>

#include "StdCtrlsTesting.h"
#include "platform/core/Resources.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "tests/platform/graphics/GraphicsTesting.h"

namespace tests {

using namespace zorv;

namespace {

using BevelTest = StdCtrlsFixture;
using PanelTest = StdCtrlsFixture;
using ImageTest = StdCtrlsFixture;

// The colour given to the parent form, so a pixel of it inside a control's area means that the
// control left that pixel unpainted.
const TColorRef Lime = RGB(0, 255, 0);

// The smallest rectangle holding every pixel of Color; empty when there is none.
TRect BoundsOf(const TShownImage& Image, TColorRef Color) {
  // Starts inside out, with the left and top at the far edges and the right and bottom at 0, so
  // the first match sets all four sides: a lone pixel at (3, 5) gives {3, 5, 4, 6}. Right and
  // Bottom lie one past the last pixel. Without a match the rectangle stays inverted and counts as
  // empty.
  TRect Found{Image.Width, Image.Height, 0, 0};
  for (int32_t Y = 0; Y < Image.Height; ++Y)
    for (int32_t X = 0; X < Image.Width; ++X)
      if (Image.At(X, Y) == Color)
        Found = {std::min(Found.Left, X), std::min(Found.Top, Y), std::max(Found.Right, X + 1),
                 std::max(Found.Bottom, Y + 1)};
  return IsRectEmpty(Found) ? TRect{} : Found;
}

// Bitmap resources of the tests: a 2 x 2 picture (red, green / blue, white), and a strip of
// three 16 x 16 images, each in one colour with a fuchsia top-left pixel.
void RegisterTestBitmaps() {
  // Static, so the bytes are encoded once and stay alive after this function returns, however many
  // tests register them.
  static const std::vector<uint8_t> Picture = EncodeDib(2, 2, 24, [](int32_t X, int32_t Y) {
    const TColorRef Colors[2][2] = {{RGB(255, 0, 0), RGB(0, 255, 0)},
                                    {RGB(0, 0, 255), RGB(255, 255, 255)}};
    return Colors[Y][X];
  });
  static const std::vector<uint8_t> Strip = EncodeDib(48, 16, 24, [](int32_t X, int32_t Y) {
    const TColorRef Colors[3] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    // X / 16 chooses the image, so column 20 belongs to the second one, green. The fuchsia pixels
    // are at columns 0, 16 and 32 of the top row.
    return X % 16 == 0 && Y == 0 ? RGB(255, 0, 255) : Colors[X / 16];
  });
  RegisterResource("TEST_PICTURE", Picture);
  RegisterResource("TEST_STRIP", Strip);
}

}  // namespace

TEST_F(BevelTest, EachShapeDrawsItsLinesInShadowAndHighlightOverTheParent) {
  const TColorRef S = ColorToRGB(clBtnShadow);
  const TColorRef H = ColorToRGB(clBtnHighlight);
  // With equal colours a raised bevel could not be told from a lowered one.
  ASSERT_NE(S, H);
  struct TProbePixel {
    int32_t X, Y;
    TColorRef Color;
  };
  struct TCase {
    TBevelShape Shape;
    TBevelStyle Style;
    // Only telling pixels are probed. A lowered frame, for example, is a shadow rectangle from (0,
    // 0) to (18, 10) and a highlight one moved by a pixel, from (1, 1) to (19, 11). The corner
    // (19, 0) lies on neither and stays lime. Raised swaps the two colours.
    std::vector<TProbePixel> Pixels;
  };
  // The bevel is 20 x 12; the middle shows the parent's lime.
  const std::vector<TCase> Cases = {
      {bsBox, bsLowered, {{0, 0, S}, {0, 10, S}, {19, 0, H}, {19, 11, H}, {10, 11, H}}},
      {bsBox, bsRaised, {{0, 0, H}, {19, 11, S}}},
      {bsFrame, bsLowered, {{0, 0, S}, {1, 1, H}, {18, 10, S}, {19, 11, H}, {19, 0, Lime}}},
      {bsFrame, bsRaised, {{0, 0, H}, {1, 1, S}, {18, 10, H}, {19, 11, S}}},
      {bsTopLine, bsLowered, {{10, 0, S}, {10, 1, H}, {10, 11, Lime}}},
      {bsBottomLine, bsLowered, {{10, 10, S}, {10, 11, H}, {10, 0, Lime}}},
      {bsLeftLine, bsRaised, {{0, 6, H}, {1, 6, S}, {19, 6, Lime}}},
      {bsRightLine, bsLowered, {{18, 6, S}, {19, 6, H}, {0, 6, Lime}}},
      {bsSpacer, bsLowered, {{0, 0, Lime}, {19, 11, Lime}}},
  };
  Form->SetColor(clLime);
  auto* Bevel = Add<TBevel>({10, 10, 30, 22});
  ShowForm();
  for (const TCase& Case : Cases) {
    // One bevel goes through all the cases, so each image also shows that a changed shape or style
    // is repainted with nothing left of the previous one.
    Bevel->SetShape(Case.Shape);
    Bevel->SetStyle(Case.Style);
    const TShownImage Shown = ShownImage(Bevel->GetHandle());
    EXPECT_EQ(Shown.At(10, 6), Lime) << BevelShapeIdents.NameOf(Case.Shape).value_or("?");
    for (const TProbePixel& Pixel : Case.Pixels)
      EXPECT_EQ(Shown.At(Pixel.X, Pixel.Y), Pixel.Color)
          << BevelShapeIdents.NameOf(Case.Shape).value_or("?") << " "
          << BevelStyleIdents.NameOf(Case.Style).value_or("?") << " at " << Pixel.X << ","
          << Pixel.Y;
  }
}

TEST_F(PanelTest, BevelsFrameTheCaptionDrawnInTheFontAndPlacedByAlignment) {
  // The nested check box takes rows 2 to 9, which keeps it clear of the caption around row 25.
  // BevelOuter is not given, so the raised outer bevel checked below is the default.
  const auto Frm = Read(
      "  object pnlFont: TPanel\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 120\n"
      "    Height = 50\n"
      "    BevelInner = bvLowered\n"
      "    Caption = 'MMM'\n"
      "    Color = clYellow\n"
      "    Font.Color = clRed\n"
      "    Font.Height = -16\n"
      "    Font.Name = 'MS Sans Serif'\n"
      "    Font.Style = []\n"
      "    ParentFont = False\n"
      "    object chkInside: TCheckBox\n"
      "      Left = 50\n"
      "      Top = 2\n"
      "      Width = 10\n"
      "      Height = 8\n"
      "    end\n"
      "  end\n");
  auto* Panel = static_cast<TPanel*>(Frm->FindComponent("pnlFont"));
  ASSERT_NE(Panel, nullptr);
  EXPECT_EQ(static_cast<TControl*>(Frm->FindComponent("chkInside"))->GetParent(), Panel)
      << "a panel holds the controls nested in it";
  ShowAndPaint(*Frm);

  const TColorRef S = ColorToRGB(clBtnShadow);
  const TColorRef H = ColorToRGB(clBtnHighlight);
  TShownImage Shown = ShownImage(Panel->GetHandle());
  EXPECT_EQ(Shown.At(0, 0), H) << "outer bevel raised";
  // The last pixel of a 120 x 50 panel. Each bevel is one pixel wide, so the inner one runs from
  // (1, 1) to (118, 48) with the two colours swapped.
  EXPECT_EQ(Shown.At(119, 49), S);
  EXPECT_EQ(Shown.At(1, 1), S) << "inner bevel lowered";
  EXPECT_EQ(Shown.At(118, 48), H);
  // Inside both bevels and away from the text, so this is the panel's own colour.
  EXPECT_EQ(Shown.At(3, 45), RGB(255, 255, 0));
  // BoundsOf takes exact matches only, so blended pixels at the edges of the letters do not count.
  const TRect Centred = BoundsOf(Shown, RGB(255, 0, 0));
  ASSERT_FALSE(IsRectEmpty(Centred)) << "the caption is red";
  // The panel's middle is (60, 25). The tolerances allow for the space a font leaves around its
  // letters.
  EXPECT_NEAR((Centred.Left + Centred.Right) / 2, 60, 2);
  EXPECT_NEAR((Centred.Top + Centred.Bottom) / 2, 25, 3);

  Panel->SetAlignment(taLeftJustify);
  // The bevels take the first two pixels, which leaves about two for the gap before the letter.
  // The 116 below is the same distance from the right edge of 120.
  EXPECT_LE(BoundsOf(ShownImage(Panel->GetHandle()), RGB(255, 0, 0)).Left, 4);
  Panel->SetAlignment(taRightJustify);
  EXPECT_GE(BoundsOf(ShownImage(Panel->GetHandle()), RGB(255, 0, 0)).Right, 116);
}

TEST_F(ImageTest, APictureResourceShowsItsPixels) {
  RegisterTestBitmaps();
  const auto Frm = Read(
      "  object imgZorv: TImage\n"
      "    Left = 9\n"
      "    Top = 9\n"
      "    Width = 74\n"
      "    Height = 200\n"
      "    AutoSize = True\n"
      "    PictureResource = 'TEST_PICTURE'\n"
      "  end\n");
  auto* Image = static_cast<TImage*>(Frm->FindComponent("imgZorv"));
  ASSERT_NE(Image, nullptr);
  // The definition's 74 x 200 gives way to the 2 x 2 of the bitmap.
  EXPECT_EQ(Image->GetWidth(), 2) << "AutoSize takes the picture's size";
  EXPECT_EQ(Image->GetHeight(), 2);
  ShowAndPaint(*Frm);
  TShownImage Shown = ShownImage(Image->GetHandle());
  // Row by row from the top, the order in which Picture was encoded.
  EXPECT_EQ(Shown.Pixels, (std::vector<TColorRef>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                                  RGB(255, 255, 255)}));

  Frm->SetColor(clLime);
  // AutoSize goes off first, so that the image can take bounds larger than its picture.
  Image->SetAutoSize(false);
  Image->SetBounds(9, 9, 10, 10);
  Image->SetCenter(true);
  Application->ProcessMessages();
  Shown = ShownImage(Image->GetHandle());
  // The 2 x 2 picture in a 10 x 10 image starts at (10 - 2) / 2 = 4 and covers columns and rows 4
  // and 5: red is its first pixel and white its last.
  EXPECT_EQ(Shown.At(4, 4), RGB(255, 0, 0)) << "centred";
  EXPECT_EQ(Shown.At(5, 5), RGB(255, 255, 255));
  EXPECT_EQ(Shown.At(0, 0), Lime) << "the parent shows around the picture";

  // Center is still on, so this also shows that Stretch prevails over it.
  Image->SetStretch(true);
  Shown = ShownImage(Image->GetHandle());
  EXPECT_EQ(Shown.At(0, 0), RGB(255, 0, 0)) << "stretched over the whole image";
  EXPECT_EQ(Shown.At(9, 9), RGB(255, 255, 255));
}

TEST_F(ImageTest, AMissingPictureResourceIsAnErrorAndKeepsThePicture) {
  RegisterTestBitmaps();
  auto* Image = Add<TImage>({0, 0, 10, 10});
  Image->SetPictureResource("TEST_PICTURE");
  // Caught by hand, because the message is checked as well as the type. FAIL leaves the test at
  // once if nothing is thrown.
  try {
    Image->SetPictureResource("NO_SUCH_PICTURE");
    FAIL() << "a missing resource was accepted";
  } catch (const EResNotFound& E) {
    EXPECT_STREQ(E.what(), "Resource 'NO_SUCH_PICTURE' not found");
  }
  // The name and the picture must stay together: a failed load changes neither.
  EXPECT_EQ(Image->GetPictureResource(), "TEST_PICTURE");
  EXPECT_EQ(Image->GetPicture()->GetWidth(), 2);
  Image->SetPictureResource("");
  EXPECT_EQ(Image->GetPicture()->GetWidth(), 0);
}

TEST_F(ImageTest, AnImageListFillsItselfFromItsResourceName) {
  RegisterTestBitmaps();
  const auto Frm = Read(
      "  object ilSB: TImageList\n"
      "    ResourceName = 'TEST_STRIP'\n"
      "  end\n");
  auto* Images = static_cast<TImageList*>(Frm->FindComponent("ilSB"));
  ASSERT_NE(Images, nullptr);
  // The definition gives no image size, so the count rests on the default width of 16: 48 / 16 =
  // 3.
  EXPECT_EQ(Images->GetCount(), 3);
  // The images came from the resource, so only its name is written and not their pixels.
  EXPECT_EQ(WrittenBody(*Frm),
            "  object ilSB: TImageList\n"
            "    ResourceName = 'TEST_STRIP'\n"
            "  end\n");

  const auto Canvas = FilledBitmap(16, 16, clWhite);
  // Index 1 is the green image. Its fuchsia corner must leave the white canvas as it was.
  Images->Draw(Canvas->GetCanvas(), 0, 0, 1);
  EXPECT_EQ(Canvas->GetCanvas()->GetPixel(0, 0), clWhite) << "fuchsia is transparent";
  EXPECT_EQ(Canvas->GetCanvas()->GetPixel(5, 5), clLime);

  EXPECT_THROW(Images->SetResourceName("NO_SUCH_STRIP"), EResNotFound);
  // The failed load must not have emptied the list first.
  EXPECT_EQ(Images->GetCount(), 3);
  Images->SetResourceName("");
  EXPECT_EQ(Images->GetCount(), 0);
}

}  // namespace tests
