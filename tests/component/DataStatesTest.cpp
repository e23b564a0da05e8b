/*
 * Pins down the resources behind the data-state panels: the state names, the raw glyph strip and
 * the image list made from it. The strip is read byte by byte through small helpers that know its
 * layout of header, palette and pixel rows. The drawing tests then paint glyphs over lime, a
 * colour that shows through wherever a glyph is transparent, and read the pixels back.
 */
#include "component/private/DataStates.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/Resources.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/qt/DeviceContextPrivate.h"

namespace tests {

using namespace zorv;

namespace {

constexpr size_t InfoSize = 40;
// 16 colours of 4 bytes each.
constexpr size_t PaletteSize = 64;
constexpr size_t RowBytes = 80;  // 160 pixels at 4 bits
// Index into the palette that the bitmap test below checks, where entry 13 is 0xFF00FF.
constexpr int Fuchsia = 13;

std::span<const uint8_t> Strip() {
  // The resources are registered before the lookup, whose result is dereferenced unchecked.
  EnsureStatusbarZorvResources();
  return *FindResource("DS_STATE");
}

// The palette index of pixel (X, Y) of the strip, Y counted from the top.
int PixelIndex(int X, int Y) {
  // Rows are stored bottom up, two pixels to a byte with the left one in the high half. Pixel (21,
  // 1) is in byte 40 + 64 + 14 * 80 + 10 = 1234, and as 21 is odd it is the low half.
  const uint8_t Byte = Strip()[InfoSize + PaletteSize + (15 - Y) * RowBytes + X / 2];
  return X % 2 == 0 ? Byte >> 4 : Byte & 0x0F;
}

uint32_t Read32(size_t Offset) {
  uint32_t Value;
  std::memcpy(&Value, Strip().data() + Offset, 4);
  return Value;
}

}  // namespace

TEST(DataStatesTest, NamesComeFromTheStringTable) {
  const char* const Expected[] = {"Inactive",    "Browse", "Edit",   "Insert", "Set Key",
                                  "Calc Fialds", "Filter", "Browse", "Browse", "Browse",
                                  "Browse",      "Browse", "Browse"};
  // The names set the bound of this loop, so Expected must have at least as many entries.
  for (size_t State = 0; State < DataStateNames().size(); ++State)
    EXPECT_EQ(DataStateNames()[State], Expected[State]) << "state " << State;
  EXPECT_EQ(LoadResString(65244), "%0:d of %1:d");
  EXPECT_EQ(LoadResString(65246), "CAP");
}

TEST(DataStatesTest, GlyphStripIsA160By16FourBitBitmapWithTheStandardPalette) {
  // 40 header bytes, 64 palette bytes and 16 rows of 80 bytes.
  ASSERT_EQ(Strip().size(), 1384u);
  EXPECT_EQ(Read32(0), InfoSize);
  EXPECT_EQ(Read32(4), 160u);
  EXPECT_EQ(Read32(8), 16u);
  EXPECT_EQ(Strip()[12] | Strip()[13] << 8, 1) << "planes";
  EXPECT_EQ(Strip()[14] | Strip()[15] << 8, 4) << "bits per pixel";
  EXPECT_EQ(Read32(16), 0u) << "no compression";
  EXPECT_EQ(Read32(20), 1280u);
  // Written as 0xBBGGRR, so the check swaps red and blue: entry 1, 0x000080, is a dark red and
  // reads back as 0x800000.
  const uint32_t Palette[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  for (int I = 0; I < 16; ++I)  // stored as blue, green, red, 0
    EXPECT_EQ(Read32(InfoSize + 4 * I),
              Palette[I] >> 16 | (Palette[I] & 0xFF00) | (Palette[I] & 0xFF) << 16)
        << "entry " << I;
}

TEST(DataStatesTest, GlyphsSevenToNineCopyGlyphOneAndTheBackgroundIsFuchsia) {
  for (int Glyph = 7; Glyph <= 9; ++Glyph)
    for (int Y = 0; Y < 16; ++Y)
      for (int X = 0; X < 16; ++X)
        ASSERT_EQ(PixelIndex(Glyph * 16 + X, Y), PixelIndex(16 + X, Y))
            << "glyph " << Glyph << " at " << X << "," << Y;
  // Every glyph leaves transparent room around its picture and has a picture at all.
  for (int Glyph = 0; Glyph < 10; ++Glyph) {
    int Transparent = 0;
    for (int Y = 0; Y < 16; ++Y)
      for (int X = 0; X < 16; ++X)
        Transparent += PixelIndex(Glyph * 16 + X, Y) == Fuchsia;
    // A glyph has 16 * 16 = 256 pixels; 0 would mean no transparent room and 256 no picture.
    EXPECT_GT(Transparent, 0) << "glyph " << Glyph;
    EXPECT_LT(Transparent, 256) << "glyph " << Glyph;
  }
  EXPECT_EQ(PixelIndex(16 + 5, 1), 15) << "the browse glyph's page is white";
  EXPECT_EQ(PixelIndex(16 + 0, 0), Fuchsia);
}

TEST(DataStatesTest, ImageListHoldsTenTransparentGlyphs) {
  ASSERT_NE(DataStateImages(), nullptr);
  EXPECT_EQ(DataStateImages()->GetCount(), 10);
  EXPECT_EQ(DataStateImages()->GetWidth(), 16);
  TBitmap Target;
  Target.SetSize(16, 16);
  Target.GetCanvas()->GetBrush()->SetColor(clLime);
  Target.GetCanvas()->FillRect({0, 0, 16, 16});
  DataStateImages()->Draw(Target.GetCanvas(), 0, 0, 1);
  EXPECT_EQ(Target.GetCanvas()->GetPixel(0, 0), clLime) << "fuchsia is transparent";
  EXPECT_EQ(Target.GetCanvas()->GetPixel(5, 1), clWhite);
  // The white pixel left by the previous glyph must survive, which shows that an index past the
  // last image draws nothing.
  DataStateImages()->Draw(Target.GetCanvas(), 0, 0, 10);  // no glyph for state 10
  EXPECT_EQ(Target.GetCanvas()->GetPixel(5, 1), clWhite);
}

// Doubled 16 x 16 art shows as blocks of 2 x 2 equal device pixels at ratio 2; the glyphs'
// own art for that ratio steps their diagonal edges by single device pixels.
TEST(DataStatesTest, GlyphEdgesAreSharpAtRatioTwo) {
  // The ratio is global. The bitmap takes it on in SetSize, so it is restored right after, before
  // a failing assertion could leave the test with the ratio changed.
  const double Saved = GetDevicePixelRatio();
  SetDevicePixelRatio(2.0);
  TBitmap Target;
  Target.SetSize(16, 16);
  SetDevicePixelRatio(Saved);
  Target.GetCanvas()->GetBrush()->SetColor(clLime);
  Target.GetCanvas()->FillRect({0, 0, 16, 16});
  DataStateImages()->Draw(Target.GetCanvas(), 0, 0, 2);  // the pencil of the edit state
  const QImage& Device = Target.GetHandle()->Image;
  ASSERT_EQ(Device.size(), QSize(32, 32));
  EXPECT_EQ(Device.pixelColor(0, 0), QColor(Qt::green)) << "fuchsia is transparent";
  // Counts the blocks, out of 256, whose four device pixels are not all equal; merely doubled art
  // would give 0.
  int SplitBlocks = 0;
  for (int Y = 0; Y < 32; Y += 2)
    for (int X = 0; X < 32; X += 2) {
      const QRgb Corner = Device.pixel(X, Y);
      SplitBlocks += Device.pixel(X + 1, Y) != Corner || Device.pixel(X, Y + 1) != Corner ||
                     Device.pixel(X + 1, Y + 1) != Corner;
    }
  EXPECT_GE(SplitBlocks, 10) << "the pencil's diagonal edges are not 2 x 2 steps";
}

}  // namespace tests
