/*
 * Checks how a bitmap is sized, how it loads device-independent bitmap bytes and how it stores
 * pixels at device pixel ratios 1 and 2. The load tests build their input with EncodeDib from a
 * function of X and Y, then read the pixels back through the canvas and compare them with that
 * same function. The high-density tests look at logical pixels through the canvas and at device
 * pixels through GetScanLine. The ratio is global state that a bitmap takes when it is sized, so
 * it must be set before the bitmap is made and put back to 1 afterwards.
 */
#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/Frames.h"
#include "tests/platform/graphics/GraphicsTesting.h"

namespace tests {

using namespace zorv;

TEST(BitmapTest, ANewBitmapIsEmpty) {
  TBitmap Bitmap;
  EXPECT_EQ(Bitmap.GetWidth(), 0);
  EXPECT_EQ(Bitmap.GetHeight(), 0);
  // GetPixel returns a TColor, so the result is cast before it is compared with CLR_INVALID, which
  // is a TColorRef value.
  EXPECT_EQ(static_cast<TColorRef>(Bitmap.GetCanvas()->GetPixel(0, 0)), CLR_INVALID);
  Bitmap.GetCanvas()->FillRect({0, 0, 5, 5});
  EXPECT_EQ(Bitmap.GetDeviceWidth(), 0) << "drawing on an empty bitmap does not size it";
}

TEST(BitmapTest, ResizingKeepsTheOtherSideAndTheContent) {
  auto Bitmap = FilledBitmap(4, 3, clRed);
  // The 4 x 3 red image grows to 6 x 3 and then to 6 x 5. Pixel (3, 2) is the last one of the old
  // image, (5, 2) lies in the added columns and (3, 4) in the added rows.
  Bitmap->SetWidth(6);
  EXPECT_EQ(Bitmap->GetHeight(), 3);
  Bitmap->SetHeight(5);
  EXPECT_EQ(Bitmap->GetWidth(), 6);
  EXPECT_EQ(Bitmap->GetCanvas()->GetPixel(3, 2), clRed);
  EXPECT_EQ(Bitmap->GetCanvas()->GetPixel(5, 2), clWhite) << "new area is white";
  EXPECT_EQ(Bitmap->GetCanvas()->GetPixel(3, 4), clWhite);
  // A negative side counts as zero and does not throw.
  Bitmap->SetSize(-3, 2);
  EXPECT_EQ(Bitmap->GetWidth(), 0);
}

// The data-state glyph strip: 160 x 16 pixels of 4 bits with the standard palette.
TEST(BitmapTest, LoadsAFourBitStripWithExactColours) {
  // Gives sixteen blocks of ten pixels, moved on by one index in each row, so every row uses all
  // 16 palette entries. The last pixel, (159, 15), has index (15 + 15) % 16 = 14.
  auto IndexAt = [](int32_t X, int32_t Y) { return static_cast<uint32_t>(X / 10 + Y) % 16; };
  TBitmap Bitmap;
  Bitmap.LoadFromBytes(EncodeDib(160, 16, 4, IndexAt));
  // The size checks are ASSERTs because the loops below rely on these bounds.
  ASSERT_EQ(Bitmap.GetWidth(), 160);
  ASSERT_EQ(Bitmap.GetHeight(), 16);
  // ASSERT_EQ ends the test at the first wrong pixel; a wrong palette could otherwise report up to
  // 2560 failures.
  for (int32_t Y = 0; Y < 16; ++Y)
    for (int32_t X = 0; X < 160; ++X)
      ASSERT_EQ(static_cast<TColorRef>(Bitmap.GetCanvas()->GetPixel(X, Y)),
                StandardPalette[IndexAt(X, Y)])
          << X << "," << Y;
}

namespace {

struct TFormatCase {
  const char* Name;
  int BitCount;
  TDibOptions Options;
};

// Names the case in test listings.
void PrintTo(const TFormatCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class DibFormatTest : public testing::TestWithParam<TFormatCase> {};

}  // namespace

// An odd width tests the row padding; colours that differ by row and column test the row order
// and the packing of pixels.
TEST_P(DibFormatTest, LoadsEachDepthAndLayout) {
  // The same function At feeds the encoder and gives the expected colours. Its value is a palette
  // index up to 8 bits per pixel and a colour above that, which is why the comparison looks it up
  // in StandardPalette only when Paletted is set.
  const TFormatCase& Case = GetParam();
  const bool Paletted = Case.BitCount <= 8;
  auto At = [&](int32_t X, int32_t Y) {
    // The index stays below 16 for 8 bits too, within the standard palette. With 4 or 8 bits,
    // pixel (4, 2) has index 4 + 2 * 2 = 8; with 1 bit the remainder by 2 gives 0.
    if (Paletted)
      return static_cast<uint32_t>(X + 2 * Y) % (Case.BitCount == 1 ? 2 : 16);
    // The largest values are 40 * 4 = 160 and 60 * 2 = 120, so the casts to uint8_t lose nothing.
    // This return must have the same type as the one above, since the lambda's return type is
    // deduced from both.
    return RGB(static_cast<uint8_t>(40 * X), static_cast<uint8_t>(60 * Y), 0x5A);
  };
  TBitmap Bitmap;
  // Rows of a device-independent bitmap are padded to a multiple of 4 bytes. Five pixels take 15
  // of 16 bytes at 24 bits, 3 of 4 at 4 bits and 5 of 8 at 8 bits; at 32 bits they fill 20 bytes
  // with no padding.
  Bitmap.LoadFromBytes(EncodeDib(5, 3, Case.BitCount, At, Case.Options));
  ASSERT_EQ(Bitmap.GetWidth(), 5);
  ASSERT_EQ(Bitmap.GetHeight(), 3);
  for (int32_t Y = 0; Y < 3; ++Y)
    for (int32_t X = 0; X < 5; ++X)
      EXPECT_EQ(static_cast<TColorRef>(Bitmap.GetCanvas()->GetPixel(X, Y)),
                Paletted ? StandardPalette[At(X, Y)] : At(X, Y))
          << X << "," << Y;
}

// The lambda turns Name into the end of the test's name, so names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Bitmap, DibFormatTest,
                         testing::Values(TFormatCase{"OneBit", 1, {}},
                                         TFormatCase{"FourBit", 4, {}},
                                         TFormatCase{"EightBit", 8, {}},
                                         TFormatCase{"TrueColour", 24, {}},
                                         TFormatCase{"TrueColourFile", 24, {.FileHeader = true}},
                                         TFormatCase{"TrueColourTopDown", 24, {.TopDown = true}},
                                         TFormatCase{"ThirtyTwoBit", 32, {}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(BitmapTest, RejectsWhatIsNotABitmapAndKeepsItsImage) {
  const auto Valid = EncodeDib(4, 2, 4, [](int32_t, int32_t) { return 9u; });
  // Returns a copy of the valid image with one byte changed, so each case fails for one reason.
  // Offsets count from the start of the info header, whose fields are little-endian: writing 0 at
  // offset 4 turns the width 4 into 0.
  auto Corrupt = [&](size_t Offset, uint8_t Value) {
    auto Bytes = Valid;
    Bytes[Offset] = Value;
    return Bytes;
  };
  const std::vector<std::vector<uint8_t>> Invalid = {
      {},
      std::vector<uint8_t>(Valid.begin(), Valid.end() - 1),  // the last row cut short
      Corrupt(16, 2),                                        // run-length compressed
      Corrupt(4, 0),                                         // no width
      Corrupt(32, 4),                                        // a palette of 4 for index 9
      Corrupt(14, 16)};                                      // 16 bits per pixel
  auto Bitmap = FilledBitmap(2, 2, clLime);
  for (const auto& Bytes : Invalid) {
    // A try block is used in place of EXPECT_THROW so that the message can be checked as well.
    // ADD_FAILURE does not leave the test, so the remaining inputs are still tried.
    try {
      Bitmap->LoadFromBytes(Bytes);
      ADD_FAILURE() << "loaded " << Bytes.size() << " bytes";
    } catch (const EInvalidGraphic& E) {
      EXPECT_STREQ(E.what(), "Bitmap image is not valid");
    }
  }
  // One bitmap object went through all the rejected loads, so its old size and colour show that
  // none of them changed it halfway.
  EXPECT_EQ(Bitmap->GetWidth(), 2);
  EXPECT_EQ(Bitmap->GetCanvas()->GetPixel(1, 1), clLime);
}

namespace {

// Bitmaps sized while the device pixel ratio is 2, as on a high-density screen.
class HighDensityTest : public testing::Test {
 protected:
  // The ratio outlives the test, so TearDown must restore 1: tests outside this fixture count on
  // it.
  void SetUp() override { SetDevicePixelRatio(2); }
  void TearDown() override { SetDevicePixelRatio(1); }

  // A bevelled panel with a block in it, as a status bar draws one.
  static std::unique_ptr<TBitmap> Panel() {
    auto Bitmap = FilledBitmap(10, 6, clWhite);
    TRect R{0, 0, 10, 6};
    Frame3D(Bitmap->GetCanvas(), R, clRed, clBlue, 1);
    Bitmap->GetCanvas()->GetBrush()->SetColor(clLime);
    // Fills columns 3 and 4 of rows 2 and 3, which at ratio 2 are device columns 6 to 9 of rows 4
    // to 7.
    Bitmap->GetCanvas()->FillRect({3, 2, 5, 4});
    return Bitmap;
  }
};

}  // namespace

TEST_F(HighDensityTest, HasTwiceTheDevicePixelsAndTheSameLogicalPicture) {
  auto Dense = Panel();
  EXPECT_EQ(Dense->GetWidth(), 10);
  EXPECT_EQ(Dense->GetPixelRatio(), 2);
  EXPECT_EQ(Dense->GetDeviceWidth(), 20);
  EXPECT_EQ(Dense->GetDeviceHeight(), 12);
  // Dense was sized at ratio 2 and keeps it; only Plain, made after this line, gets one device
  // pixel for each logical one.
  SetDevicePixelRatio(1);
  auto Plain = Panel();
  EXPECT_EQ(Plain->GetDeviceWidth(), 10);
  EXPECT_EQ(Pixels(*Dense), Pixels(*Plain));
}

// Every logical pixel covers a whole 2 x 2 block of device pixels: edges are not blurred.
TEST_F(HighDensityTest, LogicalPixelsAreSharpDeviceBlocks) {
  auto Dense = Panel();
  for (int32_t Y = 0; Y < Dense->GetDeviceHeight(); ++Y) {
    const uint32_t* Line = Dense->GetScanLine(Y);
    for (int32_t X = 0; X < Dense->GetDeviceWidth(); ++X) {
      // Halving maps a device pixel to its logical one: device columns 6 and 7 both belong to
      // logical column 3.
      const auto Logical = static_cast<TColorRef>(Dense->GetCanvas()->GetPixel(X / 2, Y / 2));
      // A scan line holds opaque pixels with red in the high colour byte, while TColorRef has red
      // in the low one. Red, 0x000000FF, is therefore expected as 0xFFFF0000.
      ASSERT_EQ(Line[X], 0xFF000000u | (GetRValue(Logical) << 16) | (GetGValue(Logical) << 8) |
                             GetBValue(Logical))
          << X << "," << Y;
    }
  }
  // The 12 device rows are numbered 0 to 11, so 12 is the first row out of range.
  EXPECT_THROW(Dense->GetScanLine(12), EListError);
}

TEST_F(HighDensityTest, TextMeasuresTheSameAndIsDrawnInFinerPixels) {
  auto Dense = FilledBitmap(40, 20, clWhite);
  TRect R{0, 0, 0, 0};
  DrawText(Dense->GetCanvas()->GetHandle(), "Grip", -1, R, DT_SINGLELINE | DT_CALCRECT);
  SetDevicePixelRatio(1);
  auto Plain = FilledBitmap(40, 20, clWhite);
  TRect PlainR{0, 0, 0, 0};
  DrawText(Plain->GetCanvas()->GetHandle(), "Grip", -1, PlainR, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(R, PlainR);

  TRect Area{0, 0, 40, 20};
  // The ratio is 1 by now, but Dense still has two device pixels for each logical one.
  DrawText(Dense->GetCanvas()->GetHandle(), "l", -1, Area, DT_SINGLELINE);
  // Text drawn at twice the resolution has some 2 x 2 block of device pixels that is not of
  // one colour: it was not drawn at the logical size and scaled up.
  bool Finer = false;
  // Steps over whole blocks and compares the upper left pixel of each with its three neighbours.
  // The device size is 80 x 40, both even, so Y + 1 and X + 1 stay inside the bitmap.
  for (int32_t Y = 0; Y < Dense->GetDeviceHeight(); Y += 2) {
    const uint32_t* Upper = Dense->GetScanLine(Y);
    const uint32_t* Lower = Dense->GetScanLine(Y + 1);
    for (int32_t X = 0; X < Dense->GetDeviceWidth(); X += 2)
      Finer = Finer || Upper[X] != Upper[X + 1] || Upper[X] != Lower[X] || Upper[X] != Lower[X + 1];
  }
  EXPECT_TRUE(Finer);
}

TEST(DevicePixelRatioTest, MustBePositive) {
  EXPECT_THROW(SetDevicePixelRatio(0), EInvalidOp);
  // The refused value must leave the ratio as it was.
  EXPECT_EQ(GetDevicePixelRatio(), 1);
}

}  // namespace tests
