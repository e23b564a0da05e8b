/*
 * Checks what windowed controls do with their windows, parents, inherited properties, alignment
 * and input. Tests place probes on the fixture's form, act through setters or simulated input, and
 * read the result from the control, from its window, or from the message log that the probes
 * share. Windows are made on demand, and making one requires a parent that has or can make one, so
 * several tests call GetHandle or ShowForm before they look at a window. Owner and parent are
 * separate: AddProbe makes the form the owner even when another probe is the parent, so a probe
 * can outlive the control it sits in.
 */
#include "platform/controls/WinControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "ControlsTesting.h"
#include "platform/windows/KeyState.h"

namespace tests {

using namespace zorv;

namespace {

using WinControlTest = ControlsFixture;

// Right and bottom are left plus width and top plus height, so a control at 250 with width 50 ends
// at 300, where a 300 wide parent ends.
TRect BoundsOf(const TControl& Control) {
  return {Control.GetLeft(), Control.GetTop(), Control.GetLeft() + Control.GetWidth(),
          Control.GetTop() + Control.GetHeight()};
}

// Where a window shows inside the form's client area.
TPoint WindowOffset(HWND Wnd, HWND FormWnd) {
  TPoint Origin;
  TPoint FormOrigin;
  // Converts the point in place. Taking the difference of two screen positions cancels out where
  // the form itself stands on the screen.
  ClientToScreen(Wnd, Origin);
  ClientToScreen(FormWnd, FormOrigin);
  return {Origin.X - FormOrigin.X, Origin.Y - FormOrigin.Y};
}

}  // namespace

TEST_F(WinControlTest, AWindowNeedsAParentWithAWindow) {
  TWinControl Lonely(nullptr);
  Lonely.SetName("Lonely");
  // Caught by hand rather than with EXPECT_THROW so that the message can be compared too.
  try {
    Lonely.GetHandle();
    FAIL() << "made a window without a parent";
  } catch (const EInvalidOperation& E) {
    EXPECT_STREQ(E.what(), "Control 'Lonely' has no parent window");
  }
  EXPECT_FALSE(Lonely.HandleAllocated());

  auto* Inside = new TWinControl(&Lonely);
  Inside->SetParent(&Lonely);
  // Asking for the inner window asks for the parent's first, so the failure comes from Lonely and
  // leaves Inside without a window.
  EXPECT_THROW(Inside->GetHandle(), EInvalidOperation) << "the parent cannot have a window";
  EXPECT_FALSE(Inside->HandleAllocated());
}

TEST_F(WinControlTest, MakingAWindowMakesTheWindowsOfTheControlsInside) {
  TProbe* Outer = AddProbe({0, 0, 100, 100});
  TProbe* Inner = AddProbe({0, 0, 10, 10}, Outer);
  EXPECT_FALSE(Inner->HandleAllocated()) << "windows are made on demand";
  // Making the form's window goes down the tree: Outer sits in the form and Inner in Outer, so
  // both get theirs from this one call.
  Form->HandleNeeded();
  ASSERT_TRUE(Outer->HandleAllocated());
  ASSERT_TRUE(Inner->HandleAllocated());
  EXPECT_TRUE(IsWindow(Inner->GetHandle()));

  TProbe* Late = AddProbe({0, 0, 10, 10}, Outer);
  EXPECT_TRUE(Late->HandleAllocated()) << "placed in a parent that has a window";
  EXPECT_EQ(Outer->GetControlCount(), 2);
  EXPECT_EQ(Outer->GetControls(1), Late);
  EXPECT_THROW(Outer->GetControls(2), EListError);

  // Kept in a variable because Late gives up its handle when it leaves its parent, and asking it
  // again would fail.
  const HWND LateWnd = Late->GetHandle();
  Late->SetParent(nullptr);
  EXPECT_FALSE(IsWindow(LateWnd)) << "taken out of its parent, it loses its window";
  EXPECT_FALSE(Late->HandleAllocated());
  EXPECT_EQ(Outer->GetControlCount(), 1);
}

TEST_F(WinControlTest, DestroyingAControlTakesItOutOfItsParentWithItsWindows) {
  TProbe* Outer = AddProbe({0, 0, 100, 100});
  TProbe* Inner = AddProbe({0, 0, 10, 10}, Outer);
  TProbe* Other = AddProbe({0, 0, 10, 10}, Outer);
  // Makes the windows of Outer and the form too, since each window needs its parent's.
  const HWND InnerWnd = Inner->GetHandle();
  delete Other;
  EXPECT_EQ(Outer->GetControlCount(), 1);

  // Inner is owned by the form, so this only detaches it and takes its window; the object itself
  // stays valid for the checks that follow.
  delete Outer;
  EXPECT_EQ(Inner->GetParent(), nullptr) << "outlives its parent, which its owner is not";
  EXPECT_FALSE(IsWindow(InnerWnd));
  EXPECT_FALSE(Inner->HandleAllocated());
  EXPECT_EQ(Form->GetControlCount(), 0);
}

TEST_F(WinControlTest, AHandlerMayFreeTheFormItsControlSitsIn) {
  // Has no owner, so the handler below is what frees it, and the button with it.
  auto* Dialog = new TForm(nullptr);
  auto* Button = new TProbe(Dialog);
  Button->SetBounds(0, 0, 40, 20);
  Button->SetParent(Dialog);
  // Both handles are read now because the objects are gone by the time they are checked.
  const HWND ButtonWnd = Button->GetHandle();
  const HWND DialogWnd = Dialog->GetHandle();
  // The handler is freed with the button, so it must not use what it captured afterwards.
  Button->OnClick = TNotifyEvent([&Dialog](TObject*) { delete std::exchange(Dialog, nullptr); });
  SendMouseInput(ButtonWnd, maPress, mbLeft, {5, 5});
  // The click is raised by the release, so the dialog and the button are destroyed while the
  // button is still handling this message.
  SendMouseInput(ButtonWnd, maRelease, mbLeft, {5, 5});
  EXPECT_EQ(Dialog, nullptr);
  EXPECT_FALSE(IsWindow(ButtonWnd));
  EXPECT_FALSE(IsWindow(DialogWnd));
  // The widgets still handling the click go once events are processed.
  Application->ProcessMessages();
  EXPECT_TRUE(Errors.empty());
}

TEST_F(WinControlTest, AControlCannotBePlacedInsideItself) {
  TProbe* Outer = AddProbe({0, 0, 100, 100});
  TProbe* Inner = AddProbe({0, 0, 10, 10}, Outer);
  Outer->SetName("Outer");
  EXPECT_THROW(Outer->SetParent(Outer), EInvalidOperation);
  try {
    // Inner sits in Outer, so the check has to look through all ancestors of the new parent and
    // not just at the parent itself.
    Outer->SetParent(Inner);
    FAIL() << "made a cycle";
  } catch (const EInvalidOperation& E) {
    EXPECT_STREQ(E.what(), "Control 'Outer' cannot be placed inside itself");
  }
  // A refused move leaves the old parent in place.
  EXPECT_EQ(Outer->GetParent(), Form.get());
}

TEST_F(WinControlTest, FollowingThePropertiesOfTheParent) {
  // One row for each property a control can take from its parent: how to set it, how to compare
  // two controls, and how to ask whether the control still follows.
  struct TCase {
    const char* Name;
    std::function<void(TControl&, int)> Set;  // 0 and 1 give two different values
    std::function<bool(const TControl&, const TControl&)> Same;
    std::function<bool(const TControl&)> Following;
  };
  const TCase Cases[] = {
      {"Font", [](TControl& C, int V) { C.GetFont()->SetColor(V ? clNavy : clMaroon); },
       [](const TControl& A, const TControl& B) {
         return A.GetFont()->SameAttributes(*B.GetFont());
       },
       [](const TControl& C) { return C.GetParentFont(); }},
      {"Color", [](TControl& C, int V) { C.SetColor(V ? clAqua : clTeal); },
       [](const TControl& A, const TControl& B) { return A.GetColor() == B.GetColor(); },
       [](const TControl& C) { return C.GetParentColor(); }},
      {"BiDiMode", [](TControl& C, int V) { C.SetBiDiMode(V ? bdRightToLeft : bdLeftToRight); },
       [](const TControl& A, const TControl& B) { return A.GetBiDiMode() == B.GetBiDiMode(); },
       [](const TControl& C) { return C.GetParentBiDiMode(); }},
      {"ShowHint", [](TControl& C, int V) { C.SetShowHint(V != 0); },
       [](const TControl& A, const TControl& B) { return A.GetShowHint() == B.GetShowHint(); },
       [](const TControl& C) { return C.GetParentShowHint(); }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TProbe* Outer = AddProbe({0, 0, 100, 100});
    // Set before Inner is placed, so Inner has to pick up the value on placement and not through a
    // later change.
    Case.Set(*Outer, 1);
    TProbe* Inner = AddProbe({0, 0, 10, 10}, Outer);
    EXPECT_TRUE(Case.Same(*Inner, *Outer)) << "taken when placed";
    EXPECT_TRUE(Case.Following(*Inner));

    Case.Set(*Form, 0);
    Case.Set(*Outer, 0);
    EXPECT_TRUE(Case.Same(*Inner, *Outer)) << "taken when the parent's changes";
    EXPECT_TRUE(Case.Following(*Inner));

    Case.Set(*Inner, 1);
    EXPECT_FALSE(Case.Following(*Inner)) << "set directly";
    // Outer is already at 0, so it goes to 1 and back to make real changes. A following Inner
    // would end at 0 like Outer; one that has stopped following keeps its 1, and the two differ.
    Case.Set(*Outer, 1);
    Case.Set(*Outer, 0);
    EXPECT_FALSE(Case.Same(*Inner, *Outer)) << "no longer follows";
    // Leaves Inner without a parent but still owned by the form; the next row starts with a new
    // pair.
    delete Outer;
  }
}

TEST_F(WinControlTest, TakingTheParentsFontRaisesFontChangedDownTheTree) {
  TProbe* Outer = AddProbe({0, 0, 100, 100});
  TProbe* Inner = AddProbe({0, 0, 10, 10}, Outer);
  // Setting the size directly stops Inner from following, so the new font name below must not
  // reach it.
  Inner->GetFont()->SetSize(20);
  // Drops what the setup logged. Both probes write to this log, so the counts below cover them
  // together.
  Log.clear();
  Form->GetFont()->SetName("Courier");
  EXPECT_EQ(Outer->GetFont()->GetName(), "Courier");
  EXPECT_EQ(WParamsOf(Log, CM_FONTCHANGED).size(), 1u) << "only Outer follows";

  // Takes over the whole font, which replaces the size of 20 as well, and adds one message to the
  // one already logged.
  Inner->SetParentFont(true);
  EXPECT_EQ(Inner->GetFont()->GetName(), "Courier");
  EXPECT_EQ(Inner->GetFont()->GetSize(), Form->GetFont()->GetSize());
  EXPECT_EQ(WParamsOf(Log, CM_FONTCHANGED).size(), 2u);
}

TEST_F(WinControlTest, AlignedControlsDockAndFollowTheParentsSize) {
  TProbe* Bottom = AddProbe({0, 0, 10, 20});
  TProbe* Top = AddProbe({0, 0, 10, 30});
  TProbe* Left = AddProbe({0, 0, 40, 10});
  TProbe* Right = AddProbe({0, 0, 50, 10});
  TProbe* Client = AddProbe({0, 0, 10, 10});
  TProbe* Free = AddProbe({7, 8, 16, 18});
  // Top and bottom take the full width first, then left and right share the height between them,
  // and the client control gets the rest. On 300 x 200 the heights 20 and 30 leave 30 to 180, and
  // the widths 40 and 50 leave 40 to 250.
  Bottom->SetAlign(alBottom);
  Top->SetAlign(alTop);
  Left->SetAlign(alLeft);
  Right->SetAlign(alRight);
  Client->SetAlign(alClient);
  EXPECT_EQ(BoundsOf(*Bottom), (TRect{0, 180, 300, 200}));
  EXPECT_EQ(BoundsOf(*Top), (TRect{0, 0, 300, 30}));
  EXPECT_EQ(BoundsOf(*Left), (TRect{0, 30, 40, 180}));
  EXPECT_EQ(BoundsOf(*Right), (TRect{250, 30, 300, 180}));
  EXPECT_EQ(BoundsOf(*Client), (TRect{40, 30, 250, 180}));
  EXPECT_EQ(BoundsOf(*Free), (TRect{7, 8, 16, 18})) << "not aligned, not moved";

  ShowForm();
  ResizeWindowAsUser(FormHandle(), 400, 260);
  // The new size reaches the form through events, so the bounds cannot be compared before this
  // holds.
  ASSERT_TRUE(ProcessMessagesUntil([&] { return Form->GetClientHeight() == 260; }));
  EXPECT_EQ(Form->GetClientWidth(), 400);
  EXPECT_EQ(BoundsOf(*Bottom), (TRect{0, 240, 400, 260}));
  // The right control keeps its width of 50, so the client area now ends at 400 - 50 = 350.
  EXPECT_EQ(BoundsOf(*Client), (TRect{40, 30, 350, 240}));
  EXPECT_EQ(WindowOffset(Bottom->GetHandle(), FormHandle()), (TPoint{0, 240}))
      << "the window follows the control";

  Bottom->SetHeight(25);
  EXPECT_EQ(BoundsOf(*Bottom), (TRect{0, 235, 400, 260}));
  EXPECT_EQ(BoundsOf(*Client), (TRect{40, 30, 350, 235}));
  // A hidden control gives up its space: the client area grows from 235 down to the form's edge at
  // 260.
  Bottom->SetVisible(false);
  EXPECT_EQ(BoundsOf(*Client), (TRect{40, 30, 350, 260}));
  Top->SetAlign(alNone);
  EXPECT_EQ(BoundsOf(*Client), (TRect{40, 0, 350, 260}));
}

TEST_F(WinControlTest, VisibleEnabledAndCursorReachTheWindow) {
  TProbe* Probe = AddProbe({0, 0, 40, 20});
  // No window exists yet, so the control has to remember the cursor and apply it when the window
  // is made.
  Probe->SetCursor(crSizeNWSE);
  ShowForm();
  const HWND Wnd = Probe->GetHandle();
  EXPECT_EQ(WindowCursorName(Wnd), "SizeFDiagCursor") << "set before the window was made";
  // The names are those of Qt's cursor shapes; FDiag runs from top left to bottom right and BDiag
  // the other way.
  const std::pair<TCursor, const char*> Cursors[] = {
      {crDefault, "ArrowCursor"},          {crSizeNESW, "SizeBDiagCursor"},
      {crSizeNWSE, "SizeFDiagCursor"},     {crSizeWE, "SizeHorCursor"},
      {crSizeNS, "SizeVerCursor"},         {crIBeam, "IBeamCursor"},
      {crHandPoint, "PointingHandCursor"}, {crHourGlass, "WaitCursor"}};
  for (const auto& [Cursor, Name] : Cursors) {
    Probe->SetCursor(Cursor);
    EXPECT_EQ(WindowCursorName(Wnd), Name) << Cursor;
  }

  EXPECT_TRUE(WindowShowing(Wnd));
  Probe->SetVisible(false);
  EXPECT_FALSE(WindowShowing(Wnd));
  Probe->SetVisible(true);
  EXPECT_TRUE(WindowShowing(Wnd));

  int Presses = 0;
  Probe->OnMouseDown =
      TMouseEvent([&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { ++Presses; });
  Probe->SetEnabled(false);
  SendMouseInput(Wnd, maPress, mbLeft, {5, 5});
  EXPECT_EQ(Presses, 0) << "a disabled window takes no input";
  Probe->SetEnabled(true);
  SendMouseInput(Wnd, maPress, mbLeft, {5, 5});
  // Exactly 1 also shows that the press made while disabled was dropped and not kept for later.
  EXPECT_EQ(Presses, 1);
}

class MouseTest : public ControlsFixture {
 protected:
  // Turns each mouse event into a line of text, so a test can compare both the contents and the
  // order with one list. Asking for the handle at the end makes the window, which input needs,
  // without showing the form.
  MouseTest() {
    Probe = AddProbe({0, 0, 50, 20});
    Probe->OnMouseDown =
        TMouseEvent([this](TObject*, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
          Events.push_back(Describe("down", Button, Shift, X, Y));
        });
    Probe->OnMouseUp =
        TMouseEvent([this](TObject*, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
          Events.push_back(Describe("up", Button, Shift, X, Y));
        });
    // A move carries no button, so mbLeft is a filler and a move is described with L whatever is
    // held.
    Probe->OnMouseMove = TMouseMoveEvent([this](TObject*, TShiftState Shift, int32_t X, int32_t Y) {
      Events.push_back(Describe("move", mbLeft, Shift, X, Y));
    });
    Probe->OnClick = TNotifyEvent([this](TObject*) { Events.push_back("click"); });
    Probe->OnDblClick = TNotifyEvent([this](TObject*) { Events.push_back("dblclick"); });
    Wnd = Probe->GetHandle();
  }

  // Gives, for example, "down L shift left 5,6". A button other than mbLeft is written as R, and
  // the states appear in the fixed order of the list below, not in the order they were set.
  static std::string Describe(const char* What, TMouseButton Button, TShiftState Shift, int32_t X,
                              int32_t Y) {
    std::string Text = std::string(What) + (Button == mbLeft ? " L" : " R");
    for (const auto& [Item, Name] :
         {std::pair{ssShift, "shift"}, std::pair{ssCtrl, "ctrl"}, std::pair{ssLeft, "left"},
          std::pair{ssRight, "right"}, std::pair{ssDouble, "double"}})
      if (Shift.Contains(Item))
        Text += std::string(" ") + Name;
    return Text + " " + std::to_string(X) + "," + std::to_string(Y);
  }

  TProbe* Probe = nullptr;
  HWND Wnd = nullptr;
  std::vector<std::string> Events;
};

TEST_F(MouseTest, APressAndAReleaseInsideMakeAClick) {
  SendMouseInput(Wnd, maPress, mbLeft, {5, 6}, {ssShift});
  // The left button counts as held during its press but no longer during its release, so "left" is
  // missing from the second line.
  SendMouseInput(Wnd, maRelease, mbLeft, {7, 8});
  EXPECT_EQ(Events, (std::vector<std::string>{"down L shift left 5,6", "up L 7,8", "click"}));
}

TEST_F(MouseTest, AReleaseOutsideMakesNoClick) {
  SendMouseInput(Wnd, maPress, mbLeft, {5, 6});
  // An x of -3 lies outside the probe, yet the release is still reported to it, with the negative
  // coordinate.
  SendMouseInput(Wnd, maRelease, mbLeft, {-3, 6});
  SendMouseInput(Wnd, maRelease, mbLeft, {5, 6});
  EXPECT_EQ(Events, (std::vector<std::string>{"down L left 5,6", "up L -3,6", "up L 5,6"}))
      << "a release without its press is no click either";
}

TEST_F(MouseTest, ADoubleClickClicksOnceThenDoubleClicks) {
  SendMouseInput(Wnd, maPress, mbLeft, {5, 6});
  SendMouseInput(Wnd, maRelease, mbLeft, {5, 6});
  // Stands for the second press. It raises OnMouseDown with ssDouble and then OnDblClick at once,
  // so the release that follows adds no second click.
  SendMouseInput(Wnd, maDoubleClick, mbLeft, {5, 6});
  SendMouseInput(Wnd, maRelease, mbLeft, {5, 6});
  EXPECT_EQ(Events, (std::vector<std::string>{"down L left 5,6", "up L 5,6", "click",
                                              "down L left double 5,6", "dblclick", "up L 5,6"}));
}

TEST_F(MouseTest, RightButtonsAndMovesReportButNeverClick) {
  SendMouseInput(Wnd, maPress, mbRight, {1, 2}, {ssCtrl});
  // The held right button is passed as a shift state; the L in the expected text comes from the
  // filler in the move handler.
  SendMouseInput(Wnd, maMove, mbLeft, {3, 4}, {ssRight});
  SendMouseInput(Wnd, maRelease, mbRight, {3, 4});
  EXPECT_EQ(Events,
            (std::vector<std::string>{"down R ctrl right 1,2", "move L right 3,4", "up R 3,4"}));
}

TEST_F(WinControlTest, KeysReachTheKeyStateAndTheWindowProcedure) {
  TProbe* Probe = AddProbe({0, 0, 40, 20});
  const HWND Wnd = Probe->GetHandle();
  SendKeyInput(Wnd, "Key_Insert", true);
  // The high bit means held and the low bit toggled. The cast keeps 16 bits, since the signed
  // result would be negative with the high bit set. The value assumes that Insert was not toggled
  // when the test began.
  EXPECT_EQ(static_cast<uint16_t>(GetKeyState(VK_INSERT)), 0x8001u) << "toggled and held";
  // A held key repeats as pairs of release and press, both marked as repeats by the last argument.
  SendKeyInput(Wnd, "Key_Insert", false, true);
  SendKeyInput(Wnd, "Key_Insert", true, true);
  EXPECT_EQ(static_cast<uint16_t>(GetKeyState(VK_INSERT)), 0x8001u) << "repeats do not toggle";
  SendKeyInput(Wnd, "Key_Insert", false);
  EXPECT_EQ(GetKeyState(VK_INSERT), 1);
  SendKeyInput(Wnd, "Key_Insert", true);
  SendKeyInput(Wnd, "Key_Insert", false);
  // The second real press toggled the key off again, and the release cleared the held bit.
  EXPECT_EQ(GetKeyState(VK_INSERT), 0);
  SendKeyInput(Wnd, "Key_A", true);
  SendKeyInput(Wnd, "Key_A", false);
  SendKeyInput(Wnd, "Key_F5", true);
  // Insert appears three times: the first press, its repeat and the second press. The F5 press
  // does not arrive as WM_KEYDOWN.
  EXPECT_EQ(WParamsOf(Log, WM_KEYDOWN),
            (std::vector<WPARAM>{VK_INSERT, VK_INSERT, VK_INSERT, 'A'}));
  // The repeated release is left out, so two real releases of Insert remain, followed by the one
  // of A.
  EXPECT_EQ(WParamsOf(Log, WM_KEYUP), (std::vector<WPARAM>{VK_INSERT, VK_INSERT, 'A'}));
}

}  // namespace tests
