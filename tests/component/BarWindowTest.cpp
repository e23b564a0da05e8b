/*
 * Checks how a status bar behaves as a window and as a component: when it gets a window, what it
 * marks for repainting, how its refresh timer runs, and what happens when an image list or popup
 * menu it uses is freed. Window tests pump the event loop and count messages with a TWindowSpy,
 * while repaint tests clear the region with Painted and then read Repaint. The removal tests rely
 * on free notifications, where the order of registration decides who hears first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "BarFixture.h"
#include "BarTesting.h"
#include "platform/controls/Menus.h"
#include "platform/graphics/ImageList.h"
#include "platform/windows/KeyState.h"
#include "platform/windows/private/KeyStateSource.h"

namespace tests {

using namespace zorv;

namespace {

// Caps Lock toggled on, every other key off, while it lives.
class TCapsOn : public TKeyStateSource {
 public:
  TCapsOn() { SetKeyStateSource(this); }
  // The source is cleared, not put back to an earlier one, so two of these must not be nested. A
  // copy would clear it early as well, hence the deleted copy operations.
  ~TCapsOn() override { SetKeyStateSource(nullptr); }
  TCapsOn(const TCapsOn&) = delete;
  TCapsOn& operator=(const TCapsOn&) = delete;
  // Bit 0 of a key state means toggled and the sign bit means held down, so 1 is a lock that is on
  // with its key up.
  int16_t GetKeyState(int VirtualKey) const override { return VirtualKey == VK_CAPITAL ? 1 : 0; }
};

// Counts the refresh timer's ticks that reach a bar's window.
bool IsTick(const TMessage& M) {
  return M.Msg == WM_TIMER && M.WParam == 1;
}
int Ticks(const TWindowSpy& Spy) {
  int Count = 0;
  for (const TMessage& M : Spy.Received)
    Count += IsTick(M) ? 1 : 0;
  return Count;
}

using BarWindowTest = FormBarFixture;
using WindowlessBarTest = BarFixture;

// Frees Victim when it hears that Watched goes, as a component that owns a bar and follows a
// menu might.
class TFreeOnRemoval : public TComponent {
 public:
  TFreeOnRemoval(TComponent* Watched, TComponent* Victim)
      : TComponent(nullptr), FWatched(Watched), FVictim(Victim) {
    // Registering with Watched is what makes it call Notification below when it is destroyed.
    Watched->FreeNotification(this);
  }
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    // The pointer is emptied before the delete runs, so a notification arriving during or after it
    // finds nothing left to free.
    if (Operation == opRemove && AComponent == FWatched && FVictim)
      delete std::exchange(FVictim, nullptr);
  }

 private:
  TComponent* const FWatched;
  TComponent* FVictim;
};

}  // namespace

TEST(NewBarTest, HasNoWindowUntilItSitsInAWindow) {
  TForm Form(nullptr);
  // The form owns the bar and frees it, but owning alone gives it no place in a window. That takes
  // SetParent.
  auto* Bar = new TStatusbarZorv(&Form);
  EXPECT_EQ(Bar->GetImages(), nullptr);
  EXPECT_EQ(Bar->GetDataSource(), nullptr);
  EXPECT_EQ(Bar->GetHandle(), nullptr) << "asked for one without a parent, it makes none";
  EXPECT_FALSE(Bar->HandleAllocated());

  Bar->SetParent(&Form);
  EXPECT_FALSE(Bar->HandleAllocated()) << "the form has no window yet";
  Form.HandleNeeded();
  EXPECT_TRUE(Bar->HandleAllocated());
}

TEST(NewBarTest, DestroyingABarMakesNoWindow) {
  TForm Form(nullptr);
  auto* Bar = new TStatusbarZorv(&Form);
  Bar->SetParent(&Form);
  // A time panel depends on the refresh timer, so tearing it down could tempt the bar into asking
  // for a window handle.
  Bar->GetPanels()->Add()->SetStyle(psTime);
  delete Bar;
  EXPECT_FALSE(Form.HandleAllocated());
  EXPECT_EQ(Form.GetControlCount(), 0);
}

TEST_F(BarWindowTest, UpdatePanelRepaintsThatPanelOnlyAndWithoutErasing) {
  AddPanel(50);
  AddPanel(60);
  AddPanel(70);
  Painted();
  Bar->UpdatePanel(1);
  EXPECT_FALSE(Repaint().IsWhole());
  // The first panel ends at 50 and the gap at 52, so the panel with index 1 spans 52 to 112.
  EXPECT_EQ(Repaint().Rects(), std::vector<TRect>{(TRect{52, 2, 112, 20})});

  Form->Show();
  ASSERT_TRUE(PumpUntil([&] { return Repaint().IsEmpty(); })) << "shown and painted";
  // One more round handles what showing the form may have left in the queue, so the spy sees only
  // what UpdatePanel causes.
  Application->ProcessMessages();
  const TWindowSpy Spy(Bar->GetHandle());
  Bar->UpdatePanel(2);
  ASSERT_TRUE(PumpUntil([&] { return Spy.Count(WM_PAINT) > 0; }));
  EXPECT_EQ(Spy.Count(WM_ERASEBKGND), 0) << "the bar repaints from its buffer";
  Form->Close();
}

TEST_F(BarWindowTest, TheRefreshTimerTicksWhileTheBarHasAWindow) {
  const TCapsOn Caps;
  TPanelItem* Windowed = AddPanel();
  Windowed->SetStyle(psCaps);
  // Caps Lock reads as on, so a refresh would enable this panel. Disabling it by hand makes the
  // first tick visible, and the same goes for the panel of the bar without a window.
  Windowed->SetEnabled(false);
  TStatusbarZorv Windowless(nullptr);
  TPanelItem* Elsewhere = Windowless.GetPanels()->Add();
  Elsewhere->SetStyle(psCaps);
  Elsewhere->SetEnabled(false);

  {
    // The inner block ends this spy before RecreateWnd replaces the window it watches.
    const TWindowSpy Spy(Bar->GetHandle());
    EXPECT_TRUE(PumpUntil([&] { return Ticks(Spy) >= 3; }));
    EXPECT_EQ(Ticks(Spy), Spy.Count(WM_TIMER)) << "every tick is timer 1";
  }
  EXPECT_TRUE(Windowed->GetEnabled()) << "the tick refreshed the key panel";
  EXPECT_FALSE(Elsewhere->GetEnabled()) << "a bar without window has no timer";

  const HWND Old = Bar->GetHandle();
  Bar->RecreateWnd();
  ASSERT_NE(Bar->GetHandle(), Old);
  EXPECT_FALSE(IsWindow(Old));
  // The panel is disabled once more, so that only a tick in the new window can enable it.
  Windowed->SetEnabled(false);
  const TWindowSpy Spy(Bar->GetHandle());
  EXPECT_TRUE(PumpUntil([&] { return Ticks(Spy) >= 3; })) << "the new window has its own timer";
  EXPECT_TRUE(Windowed->GetEnabled());
}

TEST_F(BarWindowTest, ChangingTheGripRepaintsTheWholeBarOnlyWhenItChanges) {
  AddPanel();
  Painted();
  // The grip is on by default, so this sets the value it already has.
  Bar->SetSizeGrip(true);
  EXPECT_TRUE(Repaint().IsEmpty());
  Bar->SetSizeGrip(false);
  EXPECT_TRUE(Repaint().IsWhole());
}

TEST_F(WindowlessBarTest, FreeingTheImageListForgetsItWithoutRepainting) {
  auto* Images = new TImageList(nullptr);
  Bar->SetImages(Images);
  AddPanel()->SetImageIndex(0);
  Painted();
  delete Images;
  EXPECT_EQ(Bar->GetImages(), nullptr);
  EXPECT_TRUE(Repaint().IsEmpty());
}

TEST(PopupMenuRemovalTest, PanelsForgetAFreedMenuWhoeverOwnsIt) {
  TForm Form(nullptr);
  TForm Elsewhere(nullptr);
  auto* Bar = new TStatusbarZorv(&Form);
  for (TComponent* Owner : {static_cast<TComponent*>(&Form), static_cast<TComponent*>(&Elsewhere),
                            static_cast<TComponent*>(nullptr)}) {
    SCOPED_TRACE(Owner == &Form ? "menu of the bar's owner" : "menu of another owner");
    auto* Menu = new TPopupMenu(Owner);
    // Two panels share the menu, so forgetting it in the first one found would not be enough. The
    // third holds another menu that must survive.
    TPanelItem* First = Bar->GetPanels()->Add();
    TPanelItem* Second = Bar->GetPanels()->Add();
    TPanelItem* Other = Bar->GetPanels()->Add();
    First->SetPopupMenu(Menu);
    Second->SetPopupMenu(Menu);
    TPopupMenu Kept(nullptr);
    Other->SetPopupMenu(&Kept);
    delete Menu;
    EXPECT_EQ(First->GetPopupMenu(), nullptr);
    EXPECT_EQ(Second->GetPopupMenu(), nullptr);
    EXPECT_EQ(Other->GetPopupMenu(), &Kept);
    // Kept dies at the end of this round while the bar and its panels live on, so the panel lets
    // go of it first.
    Other->SetPopupMenu(nullptr);
  }
}

TEST(PopupMenuRemovalTest, ABarFreedWhileItsMenuIsBeingFreedLeavesTheFormWhole) {
  for (bool BarHearsFirst : {true, false}) {
    SCOPED_TRACE(BarHearsFirst ? "the bar hears of the menu first" : "the bar is freed first");
    TForm Form(nullptr);
    Form.SetBounds(0, 0, 400, 120);
    auto* Bar = new TStatusbarZorv(&Form);
    Bar->SetParent(&Form);
    Form.HandleNeeded();
    auto* Menu = new TPopupMenu(nullptr);
    std::unique_ptr<TFreeOnRemoval> Freer;
    // The component that registered last hears of the menu's end first.
    if (BarHearsFirst)
      Freer = std::make_unique<TFreeOnRemoval>(Menu, Bar);
    // Setting the menu registers the bar with it. If Freer registered earlier, the bar clears its
    // panel and is deleted afterwards; if Freer registers later, the bar is deleted before its own
    // notice arrives.
    Bar->GetPanels()->Add()->SetPopupMenu(Menu);
    if (!BarHearsFirst)
      Freer = std::make_unique<TFreeOnRemoval>(Menu, Bar);
    // The bar dies inside this call, so Bar must not be used below. Only the form can tell that it
    // left both lists.
    delete Menu;
    EXPECT_EQ(Form.GetControlCount(), 0) << "the bar is gone";
    EXPECT_EQ(Form.GetComponentCount(), 0);
  }
}

TEST(PopupMenuRemovalTest, AMenuOwnedByABarGoesWithItAndOtherBarsForgetIt) {
  TForm Form(nullptr);
  Form.SetBounds(0, 0, 400, 120);
  auto* Owning = new TStatusbarZorv(&Form);
  auto* Other = new TStatusbarZorv(&Form);
  Other->SetParent(&Form);
  Form.HandleNeeded();
  auto* Menu = new TPopupMenu(Owning);
  // The menu has an entry, so a popup opened by mistake would have something to show.
  auto* Item = new TMenuItem(Menu);
  Item->SetCaption("Copy");
  Menu->GetItems()->Add(Item);
  Owning->GetPanels()->Add()->SetPopupMenu(Menu);
  TPanelItem* Elsewhere = Other->GetPanels()->Add();
  Elsewhere->SetPopupMenu(Menu);
  delete Owning;
  EXPECT_EQ(Elsewhere->GetPopupMenu(), nullptr);
  // The point (10, 10) lies in the bar's only panel, the one that held the menu.
  SendMessage(Other->GetHandle(), WM_RBUTTONUP, 0, PointToLParam({10, 10}));
  EXPECT_TRUE(ShowingPopupMenu().empty()) << "a right click opens no menu";
  // Closes a popup that a failed expectation may have left open, so that it cannot disturb later
  // tests.
  ClosePopups();
}

}  // namespace tests
