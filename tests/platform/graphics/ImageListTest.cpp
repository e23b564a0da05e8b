#include "platform/graphics/ImageList.h"

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/core/TypInfo.h"
#include "tests/platform/graphics/GraphicsTesting.h"

namespace tests {

using namespace zorv;

namespace {

const TColor GlyphColors[] = {clRed, clLime, clYellow};

// Count images of 16 x 16 side by side on fuchsia, image I holding a 4 x 4 block of
// GlyphColors[I] at (2, 2); Extra columns of fuchsia follow the last image.
std::unique_ptr<TBitmap> GlyphStrip(int Count, int Extra = 0) {
  auto Strip = FilledBitmap(16 * Count + Extra, 16, clFuchsia);
  for (int I = 0; I < Count; ++I) {
    Strip->GetCanvas()->GetBrush()->SetColor(GlyphColors[I]);
    Strip->GetCanvas()->FillRect({16 * I + 2, 2, 16 * I + 6, 6});
  }
  return Strip;
}

// The same strip as a bitmap resource with the standard palette.
const std::vector<uint8_t>& GlyphResource() {
  static const std::vector<uint8_t> Bytes = EncodeDib(48, 16, 4, [](int32_t X, int32_t Y) {
    const bool InBlock = X % 16 >= 2 && X % 16 < 6 && Y >= 2 && Y < 6;
    return InBlock ? 9u + static_cast<uint32_t>(X / 16) : uint32_t{PaletteFuchsia};
  });
  return Bytes;
}

struct TChangeCounter {
  int Count = 0;
  TObject* Sender = nullptr;
  void Changed(TObject* ASender) {
    ++Count;
    Sender = ASender;
  }
};

// An image list and a white 30 x 30 bitmap to draw it on.
class ImageListTest : public testing::Test {
 protected:
  ImageListTest() : List(nullptr), Target(FilledBitmap(30, 30, clWhite)) {}

  TCanvas* Canvas() { return Target->GetCanvas(); }

  TCustomImageList List;
  std::unique_ptr<TBitmap> Target;
};

}  // namespace

TEST_F(ImageListTest, ANewListIsEmptyAndSixteenSquare) {
  EXPECT_EQ(List.GetWidth(), 16);
  EXPECT_EQ(List.GetHeight(), 16);
  EXPECT_EQ(List.GetCount(), 0);
  EXPECT_FALSE(List.HandleAllocated());
  try {
    List.SetWidth(0);
    FAIL() << "accepted width 0";
  } catch (const EInvalidOp& E) {
    EXPECT_STREQ(E.what(), "Invalid image size");
  }
}

TEST_F(ImageListTest, AddMaskedCutsTheStripAndMakesTheMaskColourTransparent) {
  auto Strip = GlyphStrip(3, 8);
  EXPECT_EQ(List.AddMasked(Strip.get(), clFuchsia), 0);
  EXPECT_EQ(List.GetCount(), 3) << "a partial image at the end is not added";
  EXPECT_EQ(List.AddMasked(Strip.get(), clFuchsia), 3);

  List.Draw(Canvas(), 5, 4, 1);
  EXPECT_EQ(InkBounds(*Target, clWhite), (TRect{7, 6, 11, 10}));
  EXPECT_EQ(Canvas()->GetPixel(7, 6), clLime);
}

TEST_F(ImageListTest, AddTakesTransparencyFromTheWhiteOfTheMask) {
  auto Image = FilledBitmap(16, 16, clRed);
  auto Mask = FilledBitmap(16, 16, clWhite);
  Mask->GetCanvas()->GetBrush()->SetColor(clBlack);
  Mask->GetCanvas()->FillRect({1, 2, 4, 3});
  EXPECT_EQ(List.Add(Image.get(), Mask.get()), 0);
  List.Draw(Canvas(), 0, 0, 0);
  EXPECT_EQ(InkBounds(*Target, clWhite), (TRect{1, 2, 4, 3}));
  EXPECT_EQ(Canvas()->GetPixel(1, 2), clRed);
}

// A disabled image is its opaque pixels twice: the highlight 1 pixel right and down, the shadow
// on top at the place asked, so the shadow wins where the two overlap.
TEST_F(ImageListTest, DisabledDrawsATwoToneSilhouette) {
  auto Image = FilledBitmap(16, 16, clFuchsia);
  Image->GetCanvas()->GetBrush()->SetColor(clGreen);
  Image->GetCanvas()->FillRect({3, 3, 5, 5});
  List.AddMasked(Image.get(), clFuchsia);
  Target = FilledBitmap(30, 30, clNavy);

  List.Draw(Canvas(), 10, 10, 0, false);
  const auto S = static_cast<TColor>(ColorToRGB(clBtnShadow));
  const auto H = static_cast<TColor>(ColorToRGB(clBtnHighlight));
  const TColor N = clNavy;
  const std::vector<TColor> Expected = {S, S, N,  //
                                        S, S, H,  //
                                        N, H, H};
  std::vector<TColor> Drawn;
  for (int32_t Y = 13; Y < 16; ++Y)
    for (int32_t X = 13; X < 16; ++X)
      Drawn.push_back(Canvas()->GetPixel(X, Y));
  EXPECT_EQ(Drawn, Expected);
  EXPECT_EQ(InkBounds(*Target, clNavy), (TRect{13, 13, 16, 16}));
}

TEST_F(ImageListTest, NothingIsDrawnForAnIndexItDoesNotHold) {
  List.Draw(Canvas(), 0, 0, 0);
  auto Strip = GlyphStrip(2);
  List.AddMasked(Strip.get(), clFuchsia);
  for (int32_t Index : {-1, 2, 100}) {
    List.Draw(Canvas(), 0, 0, Index);
    List.Draw(Canvas(), 0, 0, Index, false);
  }
  EXPECT_EQ(InkBounds(*Target, clWhite), TRect{});
}

TEST_F(ImageListTest, EveryChangeCallsTheRegisteredLinks) {
  TChangeCounter Counter;
  TChangeLink Link;
  Link.OnChange = TNotifyEvent(&Counter, &TChangeCounter::Changed);
  List.RegisterChanges(&Link);
  EXPECT_EQ(Link.GetSender(), &List);

  auto Strip = GlyphStrip(2);
  List.AddMasked(Strip.get(), clFuchsia);
  EXPECT_EQ(Counter.Count, 1);
  EXPECT_EQ(Counter.Sender, &List);
  List.Clear();
  EXPECT_EQ(Counter.Count, 2);
  List.SetWidth(16);
  EXPECT_EQ(Counter.Count, 2) << "the same size is no change";
  List.SetHeight(20);
  EXPECT_EQ(Counter.Count, 3);
  List.SetHandle(nullptr);
  EXPECT_EQ(Counter.Count, 4) << "writing no handle over a list that had one";

  List.UnRegisterChanges(&Link);
  EXPECT_EQ(Link.GetSender(), nullptr);
  List.AddMasked(Strip.get(), clFuchsia);
  EXPECT_EQ(Counter.Count, 4);
}

TEST_F(ImageListTest, AFreedLinkLeavesItsList) {
  TChangeCounter Staying, Leaving;
  TChangeLink StayingLink;
  StayingLink.OnChange = TNotifyEvent(&Staying, &TChangeCounter::Changed);
  auto LeavingLink = std::make_unique<TChangeLink>();
  LeavingLink->OnChange = TNotifyEvent(&Leaving, &TChangeCounter::Changed);
  List.RegisterChanges(LeavingLink.get());
  List.RegisterChanges(&StayingLink);
  LeavingLink.reset();
  List.Clear();
  EXPECT_EQ(Leaving.Count, 0);
  EXPECT_EQ(Staying.Count, 1);
}

TEST(ChangeLinkTest, ALinkOutlivesItsList) {
  TChangeLink Link;
  {
    TCustomImageList List(nullptr);
    List.RegisterChanges(&Link);
  }
  EXPECT_EQ(Link.GetSender(), nullptr);
}

// The module start-up of the status bar: a glyph strip resource loaded as a native list and
// written into an image list's Handle.
TEST_F(ImageListTest, HandleTakesOverANativeListAndItsImageSize) {
  RegisterResource("TEST_GLYPHS", GlyphResource());
  List.SetWidth(8);
  HIMAGELIST Glyphs = ImageList_LoadBitmap(HInstance, "test_glyphs", 16, 16, ColorToRGB(clFuchsia));
  ASSERT_NE(Glyphs, nullptr);
  List.SetHandle(Glyphs);
  EXPECT_EQ(List.GetHandle(), Glyphs);
  EXPECT_EQ(List.GetWidth(), 16);
  EXPECT_EQ(List.GetHeight(), 16);
  EXPECT_EQ(List.GetCount(), 3);
  List.Draw(Canvas(), 0, 0, 2);
  EXPECT_EQ(InkBounds(*Target, clWhite), (TRect{2, 2, 6, 6}));
  EXPECT_EQ(Canvas()->GetPixel(2, 2), clYellow);

  // Without a mask colour the fuchsia stays; the list taken over before is freed.
  List.SetHandle(ImageList_LoadBitmap(HInstance, "TEST_GLYPHS", 24, 16, CLR_NONE));
  EXPECT_EQ(List.GetWidth(), 24);
  EXPECT_EQ(List.GetCount(), 2);
  List.Draw(Canvas(), 0, 0, 0);
  EXPECT_EQ(Canvas()->GetPixel(0, 0), clFuchsia);

  // Writing none leaves no images but the size, and nothing to draw.
  List.SetHandle(nullptr);
  EXPECT_EQ(List.GetCount(), 0);
  EXPECT_EQ(List.GetWidth(), 24);
  Target = FilledBitmap(30, 30, clWhite);
  List.Draw(Canvas(), 0, 0, 0);
  EXPECT_EQ(InkBounds(*Target, clWhite), TRect{});
}

TEST(ImageListLoadTest, GivesNoListForAMissingOrBrokenBitmap) {
  static const uint8_t NotABitmap[] = {1, 2, 3};
  RegisterResource("NOT_A_BITMAP", NotABitmap);
  RegisterResource("TEST_GLYPHS", GlyphResource());
  EXPECT_EQ(ImageList_LoadBitmap(HInstance, "NO_SUCH_BITMAP", 16, 16, CLR_NONE), nullptr);
  EXPECT_EQ(ImageList_LoadBitmap(HInstance, "NOT_A_BITMAP", 16, 16, CLR_NONE), nullptr);
  EXPECT_EQ(ImageList_LoadBitmap(HInstance, "TEST_GLYPHS", 0, 16, CLR_NONE), nullptr);
  EXPECT_FALSE(ImageList_Destroy(nullptr));
}

// Forms hold image lists: the class is known by name, made with an owner, and publishes its size.
TEST(ImageListClassTest, FormsCreateImageListsByName) {
  const TClassInfo* Class = FindClass("TImageList");
  ASSERT_NE(Class, nullptr);
  TComponent Owner(nullptr);
  auto* List = dynamic_cast<TCustomImageList*>(Class->Create(&Owner));
  ASSERT_NE(List, nullptr);
  EXPECT_EQ(List->GetOwner(), &Owner);
  const TPropInfo* Width = Class->FindProperty("Width");
  ASSERT_NE(Width, nullptr);
  EXPECT_EQ(std::get<int64_t>(Width->Default.value()), 16);
  Width->Set(*List, int64_t{24});
  EXPECT_EQ(List->GetWidth(), 24);
  EXPECT_EQ(std::get<int64_t>(Class->FindProperty("Height")->Get(*List)), 16);
}

}  // namespace tests
