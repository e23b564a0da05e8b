#include "platform/graphics/Colors.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/graphics/GraphicsTesting.h"

namespace tests {

using namespace zorv;

namespace {

int Brightness(TColorRef Color) {
  return GetRValue(Color) + GetGValue(Color) + GetBValue(Color);
}

// The system colours a status bar and its panels draw with.
const std::vector<TColor> ThemedColors = {
    clBtnFace, clBtnShadow, clBtnHighlight, clHighlight, clHighlightText, clWindow, clWindowText,
    clBtnText, clInfoBk,    clInfoText,     clGrayText,  cl3DDkShadow,    cl3DLight};

// Changes the application's palette as a theme would, and puts the old colours back afterwards.
class ThemeTest : public testing::Test {
 protected:
  void SetUp() override {
    for (TColor Color : ThemedColors)
      Saved.push_back(ColorToRGB(Color));
  }
  void TearDown() override {
    for (size_t I = 0; I < ThemedColors.size(); ++I)
      SetSysColor(ThemedColors[I], Saved[I]);
  }

  std::vector<TColorRef> Saved;
};

}  // namespace

TEST(ColorsTest, RgbValuesPassThroughUnchanged) {
  EXPECT_EQ(ColorToRGB(clFuchsia), 0x00FF00FFu);
  EXPECT_EQ(ColorToRGB(clNavy), 0x00800000u);
  EXPECT_EQ(ColorToRGB(static_cast<TColor>(RGB(1, 2, 3))), 0x00030201u);
  EXPECT_EQ(ColorToRGB(clNone), static_cast<TColorRef>(clNone));
  EXPECT_EQ(GetRValue(RGB(10, 20, 30)), 10);
  EXPECT_EQ(GetGValue(RGB(10, 20, 30)), 20);
  EXPECT_EQ(GetBValue(RGB(10, 20, 30)), 30);
}

TEST(ColorsTest, UnknownSystemColoursAreBlackAndCannotBeSet) {
  EXPECT_EQ(ColorToRGB(SystemColor(200)), RGB(0, 0, 0));
  EXPECT_FALSE(SetSysColor(SystemColor(200), RGB(1, 1, 1)));
  EXPECT_FALSE(SetSysColor(clRed, RGB(1, 1, 1)));
}

// Whatever the theme, bevels need their shadow darker than the face and the face no brighter
// than the highlight, and text must stand out from its window.
TEST(ColorsTest, ThemeColoursKeepTheirRoles) {
  EXPECT_LT(Brightness(ColorToRGB(clBtnShadow)), Brightness(ColorToRGB(clBtnFace)));
  EXPECT_LE(Brightness(ColorToRGB(clBtnFace)), Brightness(ColorToRGB(clBtnHighlight)));
  EXPECT_NE(ColorToRGB(clWindowText), ColorToRGB(clWindow));
  EXPECT_NE(ColorToRGB(clGrayText), ColorToRGB(clWindowText));
  EXPECT_NE(ColorToRGB(clHighlightText), ColorToRGB(clHighlight));
}

// Each of these colours has a palette colour of its own: changing one changes no other.
TEST_F(ThemeTest, EverySystemColourFollowsItsOwnPaletteColour) {
  for (size_t I = 0; I < ThemedColors.size(); ++I)
    ASSERT_TRUE(SetSysColor(ThemedColors[I], RGB(static_cast<uint8_t>(10 * I), 7, 99)));
  for (size_t I = 0; I < ThemedColors.size(); ++I)
    EXPECT_EQ(ColorToRGB(ThemedColors[I]), RGB(static_cast<uint8_t>(10 * I), 7, 99))
        << "system colour " << (ThemedColors[I] & 0xFF);
}

TEST_F(ThemeTest, DrawingFollowsADarkTheme) {
  auto Bitmap = FilledBitmap(4, 4, clBtnFace);
  const TColorRef Dark = RGB(0x30, 0x30, 0x34);
  SetSysColor(clBtnFace, Dark);
  Bitmap->GetCanvas()->FillRect({0, 0, 4, 4});
  EXPECT_EQ(static_cast<TColorRef>(Bitmap->GetCanvas()->GetPixel(2, 2)), Dark);
}

}  // namespace tests
