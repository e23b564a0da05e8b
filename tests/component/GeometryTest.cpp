/*
 * Checks where panels, the size grip and images lie, which panel a point hits, and how wide a
 * panel must be for its content. Most tests use a bar with a client area of 400 x 20, lay out
 * panels of given widths and compare the rectangles with worked numbers. Right-to-left cases
 * mirror the same layout, and only while the Middle East flag is on. Text widths depend on the
 * installed fonts, so they are measured on the screen, with the fixed margins added to the result.
 */
#include "component/private/Geometry.h"
#include "component/private/PanelItemAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BarFixture.h"
#include "BarTesting.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/ImageList.h"

namespace tests {

using namespace zorv;

namespace {

// The width Text takes on one line in Font, as the screen measures it.
int32_t MeasuredWidth(const TFont* Font, const std::string& Text) {
  // The screen's context is only borrowed and has to be given back below.
  const HDC Screen = GetDC(nullptr);
  TCanvas Canvas;
  Canvas.SetHandle(Screen);
  Canvas.SetFont(Font);
  TRect R;
  // DT_CALCRECT draws nothing; it sizes the empty R to fit the text.
  DrawText(Canvas.GetHandle(), Text, -1, R, DT_SINGLELINE | DT_CALCRECT);
  // The canvas lets go of the context before it is released, so it does not keep a handle that is
  // no longer valid.
  Canvas.SetHandle(nullptr);
  ReleaseDC(nullptr, Screen);
  return R.Width();
}

// The 400 x 20 bar of a sizeable form, grip at (386, 0, 400, 20).
class GeometryTest : public FormBarFixture {
 protected:
  // Replaces the panels by panels of these widths, hiding those marked in Hidden.
  void Layout(const std::vector<int32_t>& Widths, const std::vector<int>& Hidden = {}) {
    Bar->GetPanels()->Clear();
    for (int32_t Width : Widths)
      AddPanel(Width);
    // Hiding does not renumber the panels, so these indexes count all the widths given.
    for (int Index : Hidden)
      Bar->GetPanels()->GetItem(Index)->SetVisible(false);
  }
  std::vector<TRect> Rects() const {
    std::vector<TRect> Result;
    for (int I = 0; I < Bar->GetPanels()->GetCount(); ++I)
      Result.push_back(Bar->GetPanels()->GetItem(I)->GetRect());
    return Result;
  }
};

}  // namespace

TEST_F(GeometryTest, PanelsFollowEachOtherAndTheLastOneReachesTheGrip) {
  struct TCase {
    const char* What;
    std::vector<int32_t> Widths;
    std::vector<int> Hidden;
    std::vector<TRect> Rects;
  };
  // Each visible panel starts 2 pixels after the one before: 50 and 60 wide give 0 to 50 and 52 to
  // 112. The last panel ends at the grip, 386, whatever its own width. A hidden panel has an empty
  // rectangle and takes no room. If the last one is hidden, the panel before it keeps its width
  // and is not stretched. In the final case the third panel would start at 404, so its right edge
  // lies left of its left edge.
  const TCase Cases[] = {
      {"one panel ignores its width", {50}, {}, {{0, 2, 386, 20}}},
      {"three panels", {50, 60, 70}, {}, {{0, 2, 50, 20}, {52, 2, 112, 20}, {114, 2, 386, 20}}},
      {"hidden second", {50, 60, 70}, {1}, {{0, 2, 50, 20}, {}, {52, 2, 386, 20}}},
      {"hidden last", {50, 60, 70}, {2}, {{0, 2, 50, 20}, {52, 2, 112, 20}, {}}},
      {"last squeezed", {250, 200}, {}, {{0, 2, 250, 20}, {252, 2, 386, 20}}},
      {"last past the grip",
       {300, 100, 9},
       {},
       {{0, 2, 300, 20}, {302, 2, 402, 20}, {404, 2, 386, 20}}},
  };
  // All the expected numbers rest on this width and on the grip taking the last 14 pixels.
  ASSERT_EQ(Bar->GetClientWidth(), 400);
  EXPECT_EQ(Bar->GetSizeGripRect(), (TRect{386, 0, 400, 20}));
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    Layout(C.Widths, C.Hidden);
    EXPECT_EQ(Rects(), C.Rects);
  }
}

TEST_F(GeometryTest, PanelAtPosFindsNothingInGapsAboveBelowOrPastTheLastPanel) {
  Layout({50, 60, 70});
  // Left and top edges belong to a panel, right and bottom edges do not: x 49 hits the first panel
  // and x 50 the gap, y 2 is inside and y 20 is not.
  const std::pair<TPoint, int> Points[] = {{{0, 2}, 0},     {{49, 19}, 0},  {{50, 10}, -1},
                                           {{51, 10}, -1},  {{52, 10}, 1},  {{10, 1}, -1},
                                           {{10, 20}, -1},  {{385, 10}, 2}, {{386, 10}, -1},
                                           {{399, 10}, -1}, {{-1, 10}, -1}};
  for (const auto& [Point, Index] : Points) {
    SCOPED_TRACE(testing::PrintToString(Point));
    EXPECT_EQ(Bar->PanelAtPos(Point), Index);
  }

  Layout({50, 60, 70}, {2});
  for (int32_t X = 112; X < 400; ++X)
    ASSERT_EQ(Bar->PanelAtPos({X, 10}), -1) << "x " << X << " behind a hidden last panel";

  Layout({300, 100, 9});
  for (int32_t X = 0; X < 400; ++X)
    ASSERT_NE(Bar->PanelAtPos({X, 10}), 2) << "a last panel of negative width at x " << X;
  // The second panel runs from 302 to 402, across the grip's 386 to 400.
  EXPECT_EQ(Bar->PanelAtPos({390, 10}), 1) << "the second panel covers the grip";
}

TEST_F(GeometryTest, OnlyASizeableFormParentGivesAGrip) {
  Layout({50, 60, 70});
  struct TCase {
    TFormBorderStyle Border;
    bool SizeGrip;
    TRect Grip;
    int32_t LastRight;
  };
  // Both conditions are needed: a border that can be sized and SizeGrip switched on. Otherwise the
  // grip is empty and the last panel takes the 14 pixels up to 400.
  const TCase Cases[] = {
      {bsSizeable, true, {386, 0, 400, 20}, 386},
      {bsSizeToolWin, true, {386, 0, 400, 20}, 386},
      {bsSizeable, false, {}, 400},
      {bsSingle, true, {}, 400},
      {bsDialog, true, {}, 400},
      {bsToolWindow, true, {}, 400},
      {bsNone, true, {}, 400},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << "border " << int{C.Border} << ", SizeGrip " << C.SizeGrip);
    Form->SetBorderStyle(C.Border);
    Bar->SetSizeGrip(C.SizeGrip);
    // A new border could change the client width, which would make the expected rectangles
    // meaningless.
    ASSERT_EQ(Bar->GetClientWidth(), 400);
    EXPECT_EQ(Bar->GetSizeGripRect(), C.Grip);
    EXPECT_EQ(Bar->GetPanels()->GetItem(2)->GetRect(), (TRect{114, 2, C.LastRight, 20}));
    EXPECT_EQ(Bar->GetSimplePanel()->GetRect(), (TRect{0, 2, C.LastRight, 20}));
  }
}

TEST_F(GeometryTest, ABarOnAPanelInsideTheFormHasNoGrip) {
  auto* Holder = new TCustomControl(Form.get());
  Holder->SetParent(Form.get());
  Holder->SetAlign(alClient);
  // The form is still sizeable, but it is no longer the bar's direct parent, and that is what
  // decides about the grip.
  Bar->SetParent(Holder);
  ASSERT_EQ(Bar->GetClientWidth(), 400);
  Layout({50});
  EXPECT_EQ(Bar->GetSizeGripRect(), TRect{});
  EXPECT_EQ(Bar->GetPanels()->GetItem(0)->GetRect(), (TRect{0, 2, 400, 20}));
}

TEST_F(GeometryTest, RightToLeftMirrorsPanelsAndPutsTheGripOnTheLeft) {
  Layout({50, 60, 70});
  const TMiddleEastScope MiddleEast(true);
  Bar->SetBiDiMode(bdRightToLeft);
  EXPECT_EQ(Bar->GetSizeGripRect(), (TRect{0, 0, 14, 20}));
  // Mirroring turns left and right into 400 - right and 400 - left: 0 to 50 becomes 350 to 400, 52
  // to 112 becomes 288 to 348, and 114 to 386 becomes 14 to 286. The order of the panels by index
  // stays.
  EXPECT_EQ(Rects(), (std::vector<TRect>{{350, 2, 400, 20}, {288, 2, 348, 20}, {14, 2, 286, 20}}));
  EXPECT_EQ(Bar->GetSimplePanel()->GetRect(), (TRect{14, 2, 400, 20}));
  EXPECT_EQ(Bar->PanelAtPos({349, 10}), -1) << "the gap";
  EXPECT_EQ(Bar->PanelAtPos({5, 10}), -1) << "the grip";
  EXPECT_EQ(Bar->PanelAtPos({360, 10}), 0);

  // The two other right-to-left modes affect only how text is drawn, so the places equal those of
  // left to right.
  for (TBiDiMode Mode : {bdLeftToRight, bdRightToLeftNoAlign, bdRightToLeftReadingOnly}) {
    SCOPED_TRACE(int{Mode});
    Bar->SetBiDiMode(Mode);
    EXPECT_EQ(Bar->GetSizeGripRect(), (TRect{386, 0, 400, 20}));
    EXPECT_EQ(Bar->GetPanels()->GetItem(0)->GetRect(), (TRect{0, 2, 50, 20}));
    EXPECT_EQ(Bar->GetSimplePanel()->GetRect(), (TRect{0, 2, 386, 20}));
  }
}

TEST_F(GeometryTest, WithoutTheMiddleEastFlagReadingDirectionChangesNoPlace) {
  Layout({50, 60, 70});
  const TMiddleEastScope MiddleEast(false);
  Bar->SetBiDiMode(bdRightToLeft);
  TPanelItem* Panel = Bar->GetPanels()->GetItem(0);
  EXPECT_EQ(Panel->GetBiDiMode(), bdRightToLeft) << "the panel follows the bar";
  EXPECT_EQ(Bar->GetSizeGripRect(), (TRect{386, 0, 400, 20}));
  EXPECT_EQ(Rects(), (std::vector<TRect>{{0, 2, 50, 20}, {52, 2, 112, 20}, {114, 2, 386, 20}}));
  // The text flags stay as they are too, although the panel reports a right-to-left mode.
  EXPECT_EQ(TPanelItemAccess::DrawTextBiDiModeFlags(*Panel, DT_LEFT), DT_LEFT);
}

TEST_F(GeometryTest, RightToLeftTextFlagsSwapSidesAndAskForRightToLeftReading) {
  const TMiddleEastScope MiddleEast(true);
  TPanelItem* Panel = AddPanel();
  struct TCase {
    TBiDiMode Mode;
    uint32_t In, Out;
  };
  // Full right-to-left mode swaps left and right, keeps centring and adds the reading flag.
  // DT_LEFT is 0, so swapping DT_RIGHT to the left just removes its bit and leaves DT_VCENTER
  // alone. The modes without alignment or with reading only keep the side and just add the flag.
  const TCase Cases[] = {
      {bdLeftToRight, DT_LEFT, DT_LEFT},
      {bdLeftToRight, DT_RIGHT, DT_RIGHT},
      {bdRightToLeft, DT_LEFT, DT_RIGHT | DT_RTLREADING},
      {bdRightToLeft, DT_RIGHT | DT_VCENTER, DT_VCENTER | DT_RTLREADING},
      {bdRightToLeft, DT_CENTER, DT_CENTER | DT_RTLREADING},
      {bdRightToLeftNoAlign, DT_LEFT, DT_RTLREADING},
      {bdRightToLeftReadingOnly, DT_RIGHT, DT_RIGHT | DT_RTLREADING},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int{C.Mode} << ", flags " << C.In);
    Panel->SetBiDiMode(C.Mode);
    EXPECT_EQ(TPanelItemAccess::DrawTextBiDiModeFlags(*Panel, C.In), C.Out);
  }
}

TEST_F(GeometryTest, AutoWidthIsTheTextPlusMarginPlusImage) {
  TPanelItem* Panel = AddPanel();
  AddPanel();
  // The margin alone is 8 pixels.
  EXPECT_EQ(TPanelItemAccess::CalcAutoWidth(*Panel), 8) << "an empty text";
  Panel->SetImageIndex(0);
  EXPECT_EQ(TPanelItemAccess::CalcAutoWidth(*Panel), 8) << "an image index without an image list";
  TImageList Images(nullptr);
  Bar->SetImages(&Images);
  // An image adds its list's width and a gap of 2: 8 + 16 + 2 = 26, and with a width of 24 below,
  // 34.
  EXPECT_EQ(TPanelItemAccess::CalcAutoWidth(*Panel), 26);
  Images.SetWidth(24);
  EXPECT_EQ(TPanelItemAccess::CalcAutoWidth(*Panel), 34) << "the list's own width counts";
  Panel->SetImageIndex(-1);
  EXPECT_EQ(TPanelItemAccess::CalcAutoWidth(*Panel), 8);

  Panel->SetText("Records");
  EXPECT_EQ(TPanelItemAccess::CalcAutoWidth(*Panel),
            MeasuredWidth(Panel->GetFont(), "Records") + 8);
  Panel->GetFont()->SetHeight(-20);
  EXPECT_EQ(TPanelItemAccess::CalcAutoWidth(*Panel), MeasuredWidth(Panel->GetFont(), "Records") + 8)
      << "measured in the panel's own font";
  // The list is a local that ends before the bar does, so the bar is made to let go of it first.
  Bar->SetImages(nullptr);
}

TEST_F(GeometryTest, DataStatePanelsAlwaysMakeRoomForTheStateGlyph) {
  // Holds the same text as the state panel, so that the two widths differ only by the glyph: 16
  // pixels and a gap of 2.
  TPanelItem* Reference = AddPanel();
  TPanelItem* State = AddPanel();
  State->SetStyle(psDataState);
  ASSERT_EQ(State->GetText(), "Inactive");
  Reference->SetText("Inactive");
  EXPECT_EQ(TPanelItemAccess::CalcAutoWidth(*State),
            TPanelItemAccess::CalcAutoWidth(*Reference) + 18);

  TImageList Images(nullptr);
  // If the bar's list counted, its width of 30 would add 32 pixels instead of 18.
  Images.SetWidth(30);
  Bar->SetImages(&Images);
  State->SetImageIndex(0);
  EXPECT_EQ(TPanelItemAccess::CalcAutoWidth(*State),
            TPanelItemAccess::CalcAutoWidth(*Reference) + 18)
      << "neither the bar's images nor the image index count";
  Bar->SetImages(nullptr);

  TPanelItem Loose(nullptr);
  Loose.SetStyle(psDataState);
  // The margin of 8 and the glyph's 18, even though there is no bar to ask for a font or images.
  EXPECT_EQ(TPanelItemAccess::CalcAutoWidth(Loose), 26) << "an empty text in no bar";
}

TEST(AutoWidthOnAFormWithoutWindowTest, MeasuresOnTheScreenAndKeepsNoContext) {
  TForm Form(nullptr);
  auto* Bar = new TStatusbarZorv(&Form);
  TPanelItem* Panel = Bar->GetPanels()->Add();
  Panel->SetText("Measured");
  // Switching AutoSize on computes the width at once, here before any window exists.
  Panel->SetAutoSize(true);
  EXPECT_EQ(Panel->GetWidth(), MeasuredWidth(Panel->GetFont(), "Measured") + 8);
  EXPECT_FALSE(Form.HandleAllocated()) << "measuring makes no window";
  EXPECT_FALSE(Form.GetCanvas()->HandleAllocated()) << "the screen's context was given back";
}

TEST_F(GeometryTest, SmartHintShowsTheTextOnlyWhenThePanelIsTooNarrow) {
  const std::string Text = "Customers loaded";
  TPanelItem* Panel = AddPanel();
  TPanelItem* Last = AddPanel();
  for (TPanelItem* P : {Panel, Last}) {
    P->SetText(Text);
    P->SetHintStyle(phsSmart);
  }
  // The narrowest width at which the whole text shows; one pixel less brings the hint up.
  const int32_t Needed = MeasuredWidth(Panel->GetFont(), Text) + 8;
  // Guards against a measurement of nothing, with which the comparisons below would prove little.
  ASSERT_GT(Needed, 8);
  Panel->SetWidth(Needed);
  EXPECT_EQ(Panel->GetHint(), "") << "the text with its margin fits exactly";
  Panel->SetWidth(Needed - 1);
  EXPECT_EQ(Panel->GetHint(), Text);
  EXPECT_EQ(Last->GetHint(), "") << "the last panel reaches the grip";

  TImageList Images(nullptr);
  Bar->SetImages(&Images);
  Panel->SetImageIndex(0);
  // The image takes 16 pixels and its gap 2, so 17 extra pixels are one too few.
  Panel->SetWidth(Needed + 18);
  EXPECT_EQ(Panel->GetHint(), "") << "room for the image too";
  Panel->SetWidth(Needed + 17);
  EXPECT_EQ(Panel->GetHint(), Text);
  Bar->SetImages(nullptr);

  // Made wide before it is hidden, so that the hint comes from hiding and not from a narrow width.
  Panel->SetWidth(300);
  Panel->SetVisible(false);
  EXPECT_EQ(Panel->GetHint(), Text) << "a hidden panel has no width";
}

TEST(ImageRectTest, ImagesSitTwoPixelsInsideTheLeadingEdgeCentredVertically) {
  struct TCase {
    TRect Area;
    bool RightToLeft;
    TRect Image;
  };
  // The left edge is the area's left plus 2, or right to left the area's right less 2 and the 16
  // of the image: 49 - 2 - 16 = 31. The top moves by half the spare height: for an area 22 high,
  // (22 - 16) / 2 = 3, so 2 becomes 5. An area 5 high would give 3 - 5 = -2, which is raised to 0.
  const TCase Cases[] = {
      {{1, 3, 49, 19}, false, {3, 3, 19, 19}},   {{1, 3, 49, 19}, true, {31, 3, 47, 19}},
      {{1, 3, 49, 14}, false, {3, 1, 19, 19}},  // 11 high: up by half of 5, truncated
      {{1, 3, 49, 8}, false, {3, 0, 19, 19}},   // clamped at the client area's top
      {{10, 2, 60, 24}, false, {12, 5, 28, 18}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::PrintToString(C.Area) + (C.RightToLeft ? " right to left" : ""));
    EXPECT_EQ(CalcImageRect(C.Area, 16, 16, C.RightToLeft), C.Image);
  }
}

TEST(MirrorRectTest, MirrorsInsideTheWidthOnlyWhenAsked) {
  TRect R{10, 2, 60, 20};
  MirrorRect(R, 400, false);
  EXPECT_EQ(R, (TRect{10, 2, 60, 20}));
  MirrorRect(R, 400, true);
  // 400 - 60 = 340 and 400 - 10 = 390, so the width of 50 is kept and top and bottom are
  // untouched.
  EXPECT_EQ(R, (TRect{340, 2, 390, 20}));
  MirrorRect(R, 400, true);
  EXPECT_EQ(R, (TRect{10, 2, 60, 20})) << "mirroring twice is the identity";
}

}  // namespace tests
