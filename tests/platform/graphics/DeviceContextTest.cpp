/*
 * Exercises device contexts directly: window, screen and memory contexts, the selection of bitmaps
 * into them, and BitBlt between them. Windows are stood in for by a fake handle and a provider
 * function that GetDC asks for a context. The BitBlt tests give source pixels distinct colours and
 * compare the target with places worked out from the coordinates. The provider and the device
 * pixel ratio are global, so tests that change them must put them back.
 */
#include "platform/graphics/DeviceContext.h"

#include <gtest/gtest.h>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawText.h"
#include "tests/platform/graphics/GraphicsTesting.h"

namespace tests {

using namespace zorv;

namespace {

// A fake window handle: the controls layer's windows do not exist here.
HWND FakeWindow() {
  // The address of a static variable is a handle that is not null and stays the same in each call.
  // It is only passed around and never used as a pointer here.
  static int Window;
  return reinterpret_cast<HWND>(&Window);
}

// Tests that install a window context provider remove it again.
class WindowContextTest : public testing::Test {
 protected:
  // The provider installed below captures a local bitmap by reference, so it must not stay
  // installed after its test.
  void TearDown() override { SetWindowDCProvider(nullptr); }
};

}  // namespace

// The transfer a custom-painted control makes: its off-screen bitmap into the window at once.
TEST_F(WindowContextTest, BufferReachesTheWindowThroughAMemoryContext) {
  auto Surface = FilledBitmap(8, 6, clWhite);
  // Gives the fake window a memory context with Surface selected, so whatever is drawn on the
  // window can be read from Surface afterwards.
  SetWindowDCProvider([&](HWND) {
    HDC DC = CreateCompatibleDC(nullptr);
    SelectObject(DC, Surface->GetHandle());
    return DC;
  });
  auto Buffer = FilledBitmap(8, 6, clTeal);
  // One odd pixel in the last column and row shows a copy that is shifted, flipped or cut short,
  // which a plain fill would hide.
  Buffer->GetCanvas()->SetPixel(7, 5, clYellow);

  HDC Window = GetDC(FakeWindow());
  ASSERT_NE(Window, nullptr);
  HDC Memory = CreateCompatibleDC(Window);
  HBITMAP Old = SelectObject(Memory, Buffer->GetHandle());
  EXPECT_EQ(Old, nullptr) << "a new memory context has no bitmap";
  EXPECT_TRUE(BitBlt(Window, 0, 0, 8, 6, Memory, 0, 0, SRCCOPY));
  // SelectObject returns the bitmap it replaces. Putting the old selection back takes Buffer out
  // of the context before the context is deleted.
  EXPECT_EQ(SelectObject(Memory, Old), Buffer->GetHandle());
  EXPECT_TRUE(DeleteDC(Memory));
  EXPECT_EQ(ReleaseDC(FakeWindow(), Window), 1);

  EXPECT_EQ(Pixels(*Surface), Pixels(*Buffer));
}

TEST_F(WindowContextTest, NoWindowContextWithoutAProvider) {
  EXPECT_EQ(GetDC(FakeWindow()), nullptr);
}

TEST(DeviceContextTest, BitBltCopiesOnlyTheAreaAsked) {
  auto Source = FilledBitmap(4, 4, clRed);
  Source->GetCanvas()->SetPixel(1, 2, clBlue);
  auto Target = FilledBitmap(6, 6, clWhite);
  // Copies source columns 1 and 2 of rows 1 and 2 to a place starting at (3, 2). The blue source
  // pixel (1, 2) therefore arrives at (3, 3).
  EXPECT_TRUE(BitBlt(Target->GetCanvas()->GetHandle(), 3, 2, 2, 2, Source->GetCanvas()->GetHandle(),
                     1, 1, SRCCOPY));
  EXPECT_EQ(InkBounds(*Target, clWhite), (TRect{3, 2, 5, 4}));
  EXPECT_EQ(Target->GetCanvas()->GetPixel(3, 3), clBlue);
}

// Areas reaching past either bitmap: every pixel that lies inside both lands where it belongs,
// at pixel ratio 1 and 2.
TEST(DeviceContextTest, BitBltKeepsEachPixelsPlaceAtTheEdges) {
  struct TCase {
    const char* Name;
    int32_t X, Y, W, H, SX, SY;
  };
  // In the second case target columns -2 to 1 are asked for, so only 0 and 1 are visible, taken
  // from source columns 2 and 3. In the last case columns 3 and 4 come from 2 and 3, but column 5
  // would need source column 4, which does not exist, and stays white.
  const TCase Cases[] = {
      {"inside both", 1, 1, 3, 2, 0, 1},
      {"left of the target", -2, 0, 4, 3, 0, 0},
      {"above the source", 2, 2, 3, 3, 1, -1},
      {"past both ends", 3, 4, 5, 5, 2, 2},
  };
  for (const double Ratio : {1.0, 2.0}) {
    // Set before the bitmaps are made, because they take their ratio when they are sized.
    SetDevicePixelRatio(Ratio);
    for (const TCase& Case : Cases) {
      auto Source = FilledBitmap(4, 4, clRed);
      // Each source pixel gets a colour that tells its place, (3, 2) being RGB(30, 20, 200), so a
      // copy that is off by one shows.
      for (int32_t Y = 0; Y < 4; ++Y)
        for (int32_t X = 0; X < 4; ++X)
          Source->GetCanvas()->SetPixel(X, Y, static_cast<TColor>(RGB(10 * X, 10 * Y, 200)));
      auto Target = FilledBitmap(6, 6, clWhite);
      BitBlt(Target->GetCanvas()->GetHandle(), Case.X, Case.Y, Case.W, Case.H,
             Source->GetCanvas()->GetHandle(), Case.SX, Case.SY, SRCCOPY);
      for (int32_t Y = 0; Y < 6; ++Y)
        for (int32_t X = 0; X < 6; ++X) {
          // Works back from a target pixel to its source. With Y = 2 and SY = -1, target row 2
          // would come from row -1 and stays white, while row 3 comes from row 0.
          const int32_t FromX = X - Case.X + Case.SX;
          const int32_t FromY = Y - Case.Y + Case.SY;
          const bool Copied = X >= Case.X && X < Case.X + Case.W && Y >= Case.Y &&
                              Y < Case.Y + Case.H && FromX >= 0 && FromX < 4 && FromY >= 0 &&
                              FromY < 4;
          EXPECT_EQ(Target->GetCanvas()->GetPixel(X, Y),
                    Copied ? static_cast<TColor>(RGB(10 * FromX, 10 * FromY, 200)) : clWhite)
              << Case.Name << " at ratio " << Ratio << ", pixel (" << X << ", " << Y << ")";
        }
    }
  }
  // The checks above are EXPECTs, which do not leave the test, so a failed one still lets the
  // ratio be restored.
  SetDevicePixelRatio(1);
}

// Moving part of a bitmap within itself must not smear the pixels it has already moved.
TEST(DeviceContextTest, BitBltWithinOneBitmapMovesTheOriginal) {
  auto Bitmap = FilledBitmap(1, 5, clWhite);
  TCanvas* Canvas = Bitmap->GetCanvas();
  Canvas->SetPixel(0, 0, clRed);
  Canvas->SetPixel(0, 1, clLime);
  Canvas->SetPixel(0, 2, clBlue);
  // Rows 0 to 2 move to rows 1 to 3 and overlap their old place. Copying from the top down would
  // overwrite row 1 before it is read and leave red in all of rows 1 to 3.
  EXPECT_TRUE(BitBlt(Canvas->GetHandle(), 0, 1, 1, 3, Canvas->GetHandle(), 0, 0, SRCCOPY));
  EXPECT_EQ(Pixels(*Bitmap), (std::vector<TColor>{clRed, clRed, clLime, clBlue, clWhite}));
}

TEST(DeviceContextTest, BitBltRefusesWhatItCannotCopy) {
  auto Source = FilledBitmap(2, 2, clRed);
  auto Target = FilledBitmap(2, 2, clWhite);
  HDC Dest = Target->GetCanvas()->GetHandle();
  HDC Src = Source->GetCanvas()->GetHandle();
  HDC Empty = CreateCompatibleDC(nullptr);
  EXPECT_FALSE(BitBlt(Dest, 0, 0, 2, 2, Src, 0, 0, 0x00EE0086)) << "only SRCCOPY is supported";
  // A zero width is reported as a failure, not as an empty success.
  EXPECT_FALSE(BitBlt(Dest, 0, 0, 0, 2, Src, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(Dest, 0, 0, 2, 2, Empty, 0, 0, SRCCOPY)) << "no bitmap selected";
  EXPECT_FALSE(BitBlt(Empty, 0, 0, 2, 2, Src, 0, 0, SRCCOPY));
  DeleteDC(Empty);
  // Source and target differ in colour, so a refused call that copied anything would leave ink.
  EXPECT_EQ(InkBounds(*Target, clWhite), TRect{});
}

TEST(DeviceContextTest, ScreenContextMeasuresButHasNoPixels) {
  HDC Screen = GetDC(nullptr);
  ASSERT_NE(Screen, nullptr);
  TRect R{0, 0, 100, 100};
  // Drawing without DT_CALCRECT still returns a height here, though there are no pixels to draw
  // on.
  EXPECT_GT(DrawText(Screen, "Text", -1, R, DT_SINGLELINE), 0);
  EXPECT_EQ(GetPixel(Screen, 0, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(Screen, 0, 0, RGB(1, 2, 3)), CLR_INVALID);
  EXPECT_EQ(ReleaseDC(nullptr, Screen), 1);
}

}  // namespace tests
