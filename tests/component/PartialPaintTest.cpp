#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BarFixture.h"
#include "BarTesting.h"
#include "platform/core/private/Clock.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/ImageList.h"
#include "platform/windows/KeyState.h"
#include "platform/windows/private/KeyStateSource.h"

namespace tests {

using namespace zorv;

namespace {

// The bar of a shown, sizeable 400 x 120 form with a panel of each kind that changes on its own:
// a text with an image, Insert, the time, an owner-drawn panel and a progress panel filling the
// rest up to the grip. Every paint goes the way a running program's does: invalidated, then
// painted when the event loop comes to it.
class PartialPaintTest : public FormBarFixture {
 protected:
  PartialPaintTest() {
    SetClock(&Clock);
    SetKeyStateSource(&Keys);
    AddRedImage(Images);
    Bar->SetImages(&Images);
    Text = AddPanel(70);
    Text->SetText("Ready");
    Text->SetImageIndex(0);
    Insert = AddPanel(40);
    Insert->SetStyle(psInsert);
    Time = AddPanel(60);
    Time->SetStyle(psTime);
    Owned = AddPanel(50);
    Owned->SetStyle(psOwnerDraw);
    Owned->OnDraw = TDrawPanelEvent([this](TCanvas* Canvas, TPanelItem*, const TRect& R) {
      ++OwnerDraws;
      Canvas->GetBrush()->SetColor(OwnerColor);
      Canvas->FillRect({R.Left + 4, R.Top + 4, R.Left + 20, R.Bottom - 4});
    });
    Progress = AddPanel();
    Progress->SetStyle(psProgress);
    Progress->SetPosition(40);
    Form->Show();
    Settle();
  }
  ~PartialPaintTest() override {
    Form->Close();
    Bar->SetImages(nullptr);
    SetClock(nullptr);
    SetKeyStateSource(nullptr);
  }

  // Lets the event loop handle what was posted and paint what waits to be repainted.
  void Settle() {
    Application->ProcessMessages();
    ASSERT_TRUE(PumpUntil([&] { return Repaint().IsEmpty(); }));
  }
  void Tick() { SendMessage(Bar->GetHandle(), WM_TIMER, 1, 0); }
  std::vector<TColorRef> Shown() const { return WindowScreenPixels(Bar->GetHandle()); }
  // What the bar shows once it has been painted whole.
  std::vector<TColorRef> FullyRepainted() {
    Bar->Invalidate();
    Settle();
    return Shown();
  }

  TSetKeys Keys;
  TSetClock Clock;
  TImageList Images{nullptr};
  TPanelItem* Text;
  TPanelItem* Insert;
  TPanelItem* Time;
  TPanelItem* Owned;
  TPanelItem* Progress;
  TColor OwnerColor = clBlue;
  int OwnerDraws = 0;
};

// Every change repaints only what it invalidated, and what shows afterwards is what a paint of
// the whole bar shows, pixel for pixel. The run repeats at device pixel ratio 2 under ctest.
TEST_F(PartialPaintTest, EveryChangeShowsWhatAFullRepaintShows) {
  const char* Scale = std::getenv("QT_SCALE_FACTOR");
  const double Ratio = Scale ? std::atof(Scale) : 1.0;
  ASSERT_EQ(Shown().size(), static_cast<size_t>(400 * 20 * Ratio * Ratio))
      << "the window shows at device pixel ratio " << Ratio;
  std::unique_ptr<TSysColorScope> Scheme;
  struct TStep {
    std::string Name;
    std::function<void()> Change;
  };
  const std::vector<TStep> Steps{
      {"a text", [&] { Text->SetText("Saving the file"); }},
      {"the progress", [&] { Progress->SetPosition(75); }},
      {"Insert toggled",
       [&] {
         Keys.States[VK_INSERT] = 1;
         Tick();
       }},
      {"the time",
       [&] {
         Clock.Value += 1.0 / 1440;
         Tick();
       }},
      {"an image taken away", [&] { Text->SetImageIndex(-1); }},
      {"a width", [&] { Text->SetWidth(90); }},
      {"a panel hidden", [&] { Insert->SetVisible(false); }},
      {"an owner-drawn panel",
       [&] {
         OwnerColor = clGreen;
         Bar->UpdatePanel(3);
       }},
      {"a disabled panel", [&] { Time->SetEnabled(false); }},
      {"right to left",
       [&] {
         SysLocale.MiddleEast = true;
         Bar->SetBiDiMode(bdRightToLeft);
       }},
      {"the time, right to left",
       [&] {
         Clock.Value += 1.0 / 1440;
         Tick();
       }},
      {"left to right again",
       [&] {
         Bar->SetBiDiMode(bdLeftToRight);
         SysLocale.MiddleEast = false;
       }},
      {"a panel reaching under the grip",
       [&] {
         Text->SetWidth(380);
         Insert->SetVisible(true);
       }},
      {"its text", [&] { Text->SetText("Under the grip"); }},
      {"the simple panel shown",
       [&] {
         Text->SetWidth(70);
         Bar->GetSimplePanel()->SetText("Printing page 1");
         Bar->GetSimplePanel()->SetVisible(true);
       }},
      {"its text", [&] { Bar->GetSimplePanel()->SetText("Printing page 2"); }},
      {"the panels back", [&] { Bar->GetSimplePanel()->SetVisible(false); }},
      {"the desktop's colours",
       [&] { Scheme = std::make_unique<TSysColorScope>(clBtnFace, RGB(0x20, 0x60, 0x40)); }},
  };
  std::vector<TColorRef> Before = Shown();
  for (const TStep& Step : Steps) {
    Step.Change();
    Settle();
    const std::vector<TColorRef> After = Shown();
    EXPECT_NE(After, Before) << Step.Name << " shows";
    EXPECT_EQ(After, FullyRepainted()) << Step.Name << " shows as a full repaint does";
    Before = After;
  }
}

TEST_F(PartialPaintTest, OnlyWhatChangedReachesTheWindow) {
  const HWND Window = Bar->GetHandle();
  const TRect TimeRect = Time->GetRect();
  // A mark on the window's picture in every other panel: a paint that copied more than the
  // time panel would cover it.
  {
    const HDC DC = GetWindowDC(Window);
    TCanvas Canvas;
    Canvas.SetHandle(DC);
    Canvas.GetBrush()->SetColor(clFuchsia);
    Canvas.FillRect({0, 0, TimeRect.Left, 20});
    Canvas.FillRect({TimeRect.Right, 0, 400, 20});
    ReleaseDC(Window, DC);
  }
  const TWindowPixels Marked(Window);
  std::vector<TColorRef> OldTime;
  for (int32_t X = TimeRect.Left; X < TimeRect.Right; ++X)
    OldTime.push_back(Marked.At(X, 10));

  Clock.Value += 1.0 / 1440;
  Tick();
  Settle();
  const TWindowPixels After(Window);
  EXPECT_EQ(After.Count({0, 0, TimeRect.Left, 20}, clFuchsia), TimeRect.Left * 20);
  EXPECT_EQ(After.Count({TimeRect.Right, 0, 400, 20}, clFuchsia), (400 - TimeRect.Right) * 20);
  std::vector<TColorRef> NewTime;
  for (int32_t X = TimeRect.Left; X < TimeRect.Right; ++X)
    NewTime.push_back(After.At(X, 10));
  EXPECT_NE(NewTime, OldTime) << "the new time shows";
  EXPECT_EQ(After.Count(TimeRect, clFuchsia), 0);
}

TEST_F(PartialPaintTest, AnOwnerDrawHandlerRunsOnlyWhenItsPanelIsPainted) {
  const int Before = OwnerDraws;
  Text->SetText("Elsewhere");
  Clock.Value += 1.0 / 1440;
  Tick();
  Settle();
  EXPECT_EQ(OwnerDraws, Before) << "other panels changed";

  Bar->UpdatePanel(3);
  Settle();
  EXPECT_EQ(OwnerDraws, Before + 1);

  const TWindowSpy Spy(Bar->GetHandle());
  ExposeWindowAsUser(Bar->GetHandle());
  ExposeWindowAsUser(Form->GetHandle());
  EXPECT_EQ(Spy.Count(WM_PAINT), 0) << "an uncovered bar is shown from what it holds";
  EXPECT_EQ(OwnerDraws, Before + 1);
  EXPECT_EQ(WindowScreenPixel(Bar->GetHandle(), {Owned->GetRect().Left + 10, 10}), Rgb(clBlue));
}

}  // namespace
}  // namespace tests
