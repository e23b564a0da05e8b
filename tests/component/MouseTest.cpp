/*
 * Sends mouse and size messages to a status bar and checks what its form, its panels and its
 * handlers make of them. One group of tests builds the bar in code and collects what it raises in
 * a shared log, which a test takes and empties after each step. The other reads the bar from a
 * stored form definition, because only then does it hook the form's window procedure and follow
 * maximizing. Sent messages are handled before the call returns, while posted ones arrive only
 * once the event loop is pumped, so checks for a posted command pump first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BarFixture.h"
#include "BarTesting.h"
#include "platform/controls/Menus.h"
#include "platform/core/FormReader.h"
#include "platform/testing/WindowTesting.h"

namespace tests {

using namespace zorv;

namespace {

// Filter for the spies on the form: a press on the grip shows there as this message, and a press
// elsewhere must not produce it.
bool IsSysCommand(const TMessage& M) {
  return M.Msg == WM_SYSCOMMAND;
}

// The bar of a sizeable 400 x 120 form with panels of 50 and 60 pixels and a last one up to the
// grip; what the bar and its panels raise is logged.
class MouseTest : public FormBarFixture {
 protected:
  // The bar's own handlers are set for every test, so a click that no panel takes still leaves an
  // entry in the log. Only "First" begins with F and gets 50 pixels; the other two get 60.
  MouseTest() {
    for (const char* Name : {"First", "Second", "Third"}) {
      TPanelItem* Panel = AddPanel(Name[0] == 'F' ? 50 : 60);
      Panel->SetName(Name);
      Panel->SetText(Name);
    }
    Bar->OnClick = TNotifyEvent([this](TObject*) { Log.push_back("bar click"); });
    Bar->OnDblClick = TNotifyEvent([this](TObject*) { Log.push_back("bar double click"); });
    Bar->OnMouseDown = TMouseEvent([this](TObject*, TMouseButton, TShiftState, int32_t, int32_t) {
      Log.push_back("bar mouse down");
    });
  }

  TPanelItem* Panel(int Index) const { return Bar->GetPanels()->GetItem(Index); }
  // Logs the panel's clicks and double clicks, checking what they are called with.
  void Listen(TPanelItem* P) {
    const auto Handler = [this, P](const std::string& What) {
      // The handler runs long after Listen has returned, so it holds its own copies of the panel
      // pointer and of the word to log.
      return TPanelNotifyEvent([this, P, What](TCustomStatusBarZorv* StatusBar, TPanelItem* Item) {
        EXPECT_EQ(StatusBar, Bar);
        EXPECT_EQ(Item, P);
        Log.push_back(P->GetName() + " " + What);
      });
    };
    P->OnClick = Handler("click");
    P->OnDblClick = Handler("double click");
  }
  // Returns after the bar has handled the message, so the log can be read right away.
  void Send(uint32_t Msg, TPoint At, WPARAM Keys = 0) {
    SendMessage(Bar->GetHandle(), Msg, Keys, PointToLParam(At));
  }
  void LeftClick(TPoint At) {
    Send(WM_LBUTTONDOWN, At, MK_LBUTTON);
    // The release carries no MK_LBUTTON, because the key state describes the buttons still down
    // after it.
    Send(WM_LBUTTONUP, At);
  }
  // Leaves the log empty, so the next check sees only what was raised since this one.
  std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

  std::vector<std::string> Log;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(MouseTest, APressOnTheGripStartsSizingTheFormFromItsCorner) {
  struct TCase {
    bool RightToLeft;
    TPoint At;
    WPARAM Command;
  };
  // With the bar 400 wide, x = 390 lies on the grip at the right and x = 5 on the mirrored grip at
  // the left. The expected command differs only in its last digit, 8 for the right corner and 7
  // for the left.
  for (const TCase& C : {TCase{false, {390, 10}, 0xF008}, TCase{true, {5, 10}, 0xF007}}) {
    SCOPED_TRACE(C.RightToLeft ? "right to left" : "left to right");
    const TMiddleEastScope MiddleEast(C.RightToLeft);
    Bar->SetBiDiMode(C.RightToLeft ? bdRightToLeft : bdLeftToRight);
    ASSERT_TRUE(PtInRect(Bar->GetSizeGripRect(), C.At));
    const TWindowSpy FormSpy(Form->GetHandle(), IsSysCommand);
    Send(WM_LBUTTONDOWN, C.At, MK_LBUTTON);
    // A sent command would have been counted before Send returned, so zero here and one after
    // pumping shows that it was posted.
    EXPECT_EQ(FormSpy.Count(WM_SYSCOMMAND), 0) << "posted, not sent";
    Send(WM_LBUTTONUP, C.At);
    ASSERT_TRUE(PumpUntil([&] { return FormSpy.Count(WM_SYSCOMMAND) > 0; }));
    const std::vector<TMessage> Commands = FormSpy.Of(WM_SYSCOMMAND);
    ASSERT_EQ(Commands.size(), 1u);
    EXPECT_EQ(Commands[0].WParam, C.Command);
    EXPECT_EQ(Commands[0].LParam, 0);
    EXPECT_EQ(TakeLog(), Events{}) << "neither a mouse down nor a click";
  }
}

TEST_F(MouseTest, WhereNoGripIsAPressThereIsAnOrdinaryPress) {
  struct TCase {
    const char* What;
    TFormBorderStyle Border;
    bool SizeGrip;
  };
  // The last two cases leave SizeGrip on, so there the form's border alone takes the grip away.
  const TCase Cases[] = {{"SizeGrip off", bsSizeable, false},
                         {"fixed border", bsSingle, true},
                         {"dialog border", bsDialog, true}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    Form->SetBorderStyle(C.Border);
    Bar->SetSizeGrip(C.SizeGrip);
    // The handle is read after the border has changed, so the spy watches the window the form has
    // now.
    const TWindowSpy FormSpy(Form->GetHandle(), IsSysCommand);
    LeftClick({390, 10});
    // Gives a posted command the chance to arrive; without it the zero below would prove nothing.
    Application->ProcessMessages();
    EXPECT_EQ(FormSpy.Count(WM_SYSCOMMAND), 0);
    EXPECT_EQ(TakeLog(), (Events{"bar mouse down", "bar click"}));
  }
}

TEST_F(MouseTest, ABarOnAPanelInsideTheFormLeavesTheFormAlone) {
  auto* Holder = new TCustomControl(Form.get());
  Holder->SetParent(Form.get());
  Holder->SetAlign(alClient);
  // The bar's parent is now the holder and not the form. The point pressed below, x = 395, is
  // still in the corner where a bar placed directly on the form has its grip.
  Bar->SetParent(Holder);
  const TWindowSpy FormSpy(Form->GetHandle(), IsSysCommand);
  LeftClick({395, 10});
  Application->ProcessMessages();
  EXPECT_EQ(FormSpy.Count(WM_SYSCOMMAND), 0);
  EXPECT_EQ(TakeLog(), (Events{"bar mouse down", "bar click"}));
}

TEST_F(MouseTest, ClicksGoToThePanelUnderTheCursorWhenItTakesThem) {
  struct TCase {
    const char* What;
    // Cursor is where the real mouse pointer is put, Message the position the message carries. One
    // case sets them apart to show which of the two picks the panel.
    TPoint Cursor, Message;
    std::function<void()> Setup;
    std::string Receiver;  // the click goes to "<receiver> click"
  };
  // The first panel covers x from 0 up to 50, then come 2 pixels of gap, so 10 hits "First", 50
  // the gap and 60 "Second". "Second" is never listened to and so stands for a panel without a
  // handler; 120 lies on "Third".
  const TCase Cases[] = {
      {"enabled panel with a handler", {10, 10}, {10, 10}, {}, "First"},
      {"disabled panel", {10, 10}, {10, 10}, [this] { Panel(0)->SetEnabled(false); }, "bar"},
      {"panel without handler", {60, 10}, {60, 10}, {}, "bar"},
      {"the gap between panels", {50, 10}, {50, 10}, {}, "bar"},
      {"the cursor counts, not the message", {10, 10}, {60, 10}, {}, "First"},
      {"a panel row hidden by the simple panel",
       {120, 10},
       {120, 10},
       [this] { Bar->GetSimplePanel()->SetVisible(true); },
       "Third"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    // Undoes what an earlier case's Setup left behind, a disabled panel or a visible simple panel.
    for (int I : {0, 1, 2})
      Panel(I)->SetEnabled(true);
    Bar->GetSimplePanel()->SetVisible(false);
    Listen(Panel(0));
    Listen(Panel(2));
    if (C.Setup)
      C.Setup();
    if (!PutCursorOver(*Form, *Bar, C.Cursor))
      GTEST_SKIP() << "the mouse cursor cannot be brought over the bar";
    LeftClick(C.Message);
    EXPECT_EQ(TakeLog(), (Events{"bar mouse down", C.Receiver + " click"}));
    // No button release follows, so the log holds a mouse down and a double click but no further
    // click.
    Send(WM_LBUTTONDBLCLK, C.Message, MK_LBUTTON);
    EXPECT_EQ(TakeLog(), (Events{"bar mouse down", C.Receiver + " double click"}));
  }
}

TEST_F(MouseTest, ARightClickOpensThePanelsMenuEvenOnADisabledPanel) {
  auto* Menu = new TPopupMenu(Form.get());
  auto* Item = new TMenuItem(Form.get());
  Item->SetCaption("Copy");
  Menu->GetItems()->Add(Item);
  int Popups = 0;
  Menu->OnPopup = TNotifyEvent([&](TObject*) { ++Popups; });
  int MouseUps = 0;
  Bar->OnMouseUp =
      TMouseEvent([&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { ++MouseUps; });
  Panel(0)->SetPopupMenu(Menu);
  Panel(0)->SetEnabled(false);

  // The call returns while the menu is still open, which lets the checks below look at it before
  // ClosePopups.
  Send(WM_RBUTTONUP, {20, 10});
  EXPECT_EQ(Popups, 1);
  EXPECT_EQ(Menu->GetPopupPoint(), Bar->ClientToScreen({20, 10}));
  EXPECT_EQ(ShowingPopupMenu(), std::vector<std::string>{"Copy"});
  EXPECT_EQ(MouseUps, 1) << "the release is still handled";
  ClosePopups();

  // x = 60 is on the second panel, which has no menu, and x = 51 is in the gap after the first.
  Send(WM_RBUTTONUP, {60, 10});
  Send(WM_RBUTTONUP, {51, 10});
  EXPECT_EQ(Popups, 1) << "a panel without menu, or no panel";
  Menu->SetAutoPopup(false);
  Send(WM_RBUTTONUP, {20, 10});
  EXPECT_EQ(Popups, 1) << "AutoPopup off";
  EXPECT_TRUE(ShowingPopupMenu().empty());
  // All four releases sent above count, at x = 20, 60, 51 and 20, whether or not a menu opened.
  EXPECT_EQ(MouseUps, 4);
}

TEST_F(MouseTest, TheHintFollowsThePanelUnderTheMouse) {
  struct TNoHintPause {
    // Saved gets its value before this body runs, so it holds the pause from before the change and
    // the destructor can restore it, also when an assertion leaves the test early.
    TNoHintPause() { Application->SetHintPause(0); }
    ~TNoHintPause() { Application->SetHintPause(Saved); }
    const int32_t Saved = Application->GetHintPause();
  } const NoPause;
  Bar->SetShowHint(true);
  Panel(0)->SetHint("Records of the table");
  // This panel is given no hint of its own; with this style its text, "Second", serves as the
  // hint.
  Panel(1)->SetHintStyle(phsText);
  Form->Show();
  ASSERT_TRUE(PumpUntil([&] { return WindowShowing(Form->GetHandle()) && Repaint().IsEmpty(); }));
  Application->ProcessMessages();
  // The tip appears while events are handled, so the text is waited for and not checked at once.
  const auto ShowsTip = [](const std::string& Text) {
    return PumpUntil([&] { return ShowingToolTip() == Text; });
  };

  Send(WM_MOUSEMOVE, {10, 10});
  EXPECT_EQ(Bar->GetHint(), "Records of the table");
  EXPECT_TRUE(ShowsTip("Records of the table"));
  Send(WM_MOUSEMOVE, {60, 10});
  EXPECT_EQ(Bar->GetHint(), "Second");
  EXPECT_TRUE(ShowsTip("Second")) << "the first panel's hint was cancelled";
  // Three ways to be over no panel: in the gap at x = 51, above the panels, which start at y = 2,
  // and on the grip.
  for (TPoint Empty : {TPoint{51, 10}, TPoint{10, 1}, TPoint{390, 10}}) {
    Send(WM_MOUSEMOVE, Empty);
    EXPECT_EQ(Bar->GetHint(), "Second") << "over no panel the hint stays";
  }
  Send(WM_MOUSEMOVE, {20, 10});
  EXPECT_TRUE(ShowsTip("Records of the table")) << "back over the first panel";

  ClosePopups();
  Form->Close();
}

TEST_F(MouseTest, TheCursorShowsSizingOverTheGripOnly) {
  struct TCase {
    const char* What;
    bool RightToLeft;
    bool SizeGrip;
    TPoint At;
    TCursor Cursor;
  };
  // The grip starts at x = 386, so 385 is the last pixel outside it. From right to left it moves
  // to the other side, and x = 390 is then ordinary ground.
  const TCase Cases[] = {
      {"grip", false, true, {390, 10}, crSizeNWSE},
      {"just left of it", false, true, {385, 10}, crDefault},
      {"grip on the left", true, true, {5, 10}, crSizeNESW},
      {"right corner in right-to-left", true, true, {390, 10}, crDefault},
      {"no grip offered", false, false, {390, 10}, crDefault},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    const TMiddleEastScope MiddleEast(C.RightToLeft);
    Bar->SetBiDiMode(C.RightToLeft ? bdRightToLeft : bdLeftToRight);
    Bar->SetSizeGrip(C.SizeGrip);
    // Starts from a cursor that no case expects, so crDefault can only pass if the mouse move
    // itself set it.
    Bar->SetCursor(crHandPoint);
    Send(WM_MOUSEMOVE, C.At);
    EXPECT_EQ(Bar->GetCursor(), C.Cursor);
  }
  // The last case switched the grip off; the direction is already left to right again.
  Bar->SetSizeGrip(true);
  Send(WM_MOUSEMOVE, {390, 10});
  EXPECT_EQ(WindowCursorName(Bar->GetHandle()), "SizeFDiagCursor") << "what the user sees";
}

namespace {

// A form class that stored form definitions name, as an application's windows are.
class TBarOwnerForm : public TForm {
  DECLARE_CLASS_INFO()

 public:
  using TForm::TForm;
};

// The name must match the class named in the definition below. The static local gives all callers
// one object at a fixed address.
const TClassInfo& TBarOwnerForm::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TBarOwnerForm", .Parent = &TForm::StaticClassInfo()};
  return Info;
}

constexpr const char* BarOwnerDefinition = R"(object BarOwnerForm: TBarOwnerForm
  ClientHeight = 120
  ClientWidth = 400
  object Statusbar: TStatusbarZorv
    Panels = <
      item
        Width = 50
      end
      item
      end>
  end
end
)";

// A form read from its definition: its bar hooks the form's window when loading ends.
class OwnerHookTest : public testing::Test {
 protected:
  void Read() {
    // Reads into the form that exists already, so a test can create its window or set its
    // designing state first. It may be called again on the same form once the earlier bar is
    // deleted.
    ReadComponentDefinitionInto(*Form, BarOwnerDefinition);
    Bar = static_cast<TStatusbarZorv*>(Form->FindComponent("Statusbar"));
    // A failed assertion leaves only Read, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    ASSERT_NE(Bar, nullptr);
    ASSERT_EQ(Bar->GetParent(), Form.get());
  }
  // The address of the form window's current procedure. Comparing it before and after a step shows
  // whether the bar has put its own in place or taken it out.
  LONG_PTR FormProc() { return GetWindowLong(Form->GetHandle(), GWL_WNDPROC); }
  TRect LastRect() const { return Bar->GetPanels()->GetItem(1)->GetRect(); }
  void SetState(TWindowState State) {
    Form->SetWindowState(State);
    ASSERT_TRUE(PumpUntil([&] { return Form->GetWindowState() == State; }));
  }

  std::unique_ptr<TBarOwnerForm> Form = std::make_unique<TBarOwnerForm>(nullptr);
  // Belongs to the form and goes with it. After a test deletes the bar, this pointer is stale
  // until the next Read.
  TStatusbarZorv* Bar = nullptr;
};

}  // namespace

TEST_F(OwnerHookTest, ABarReadFromAFormLosesItsGripWhileTheFormIsMaximized) {
  ASSERT_NO_FATAL_FAILURE(Read());
  // The grip takes the last 14 of the 400 pixels.
  EXPECT_EQ(Bar->GetSizeGripRect(), (TRect{386, 0, 400, 20}));

  ASSERT_NO_FATAL_FAILURE(SetState(wsMaximized));
  const int32_t Width = Bar->GetClientWidth();
  EXPECT_EQ(Bar->GetSizeGripRect(), TRect{});
  // The left edge is the first panel's 50 pixels plus the gap of 2. The right edge is the full
  // client width, with no room kept for a grip.
  EXPECT_EQ(LastRect(), (TRect{52, 2, Width, 20})) << "the last panel reaches the edge";
  // Paints the bar at once, so the pixels read next show the maximized state.
  SendMessage(Bar->GetHandle(), WM_PAINT, 0, 0);
  {
    const TWindowPixels Pixels(Bar->GetHandle());
    EXPECT_EQ(Pixels.Ink({Width - 13, 3, Width - 1, 19}), TRect{}) << "no grip drawn";
  }
  {
    const TWindowSpy FormSpy(Form->GetHandle(), IsSysCommand);
    int MouseDowns = 0;
    Bar->OnMouseDown =
        TMouseEvent([&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { ++MouseDowns; });
    SendMessage(Bar->GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam({Width - 5, 10}));
    Application->ProcessMessages();
    EXPECT_EQ(FormSpy.Count(WM_SYSCOMMAND), 0) << "a press in the corner sizes nothing";
    EXPECT_EQ(MouseDowns, 1);
    // The handler refers to MouseDowns, which ends with this block, while the bar lives on.
    Bar->OnMouseDown = {};
  }

  ASSERT_NO_FATAL_FAILURE(SetState(wsNormal));
  EXPECT_EQ(Bar->GetSizeGripRect(), (TRect{386, 0, 400, 20}));
  ASSERT_NO_FATAL_FAILURE(SetState(wsMinimized));
  EXPECT_FALSE(IsRectEmpty(Bar->GetSizeGripRect())) << "only maximizing hides the grip";
}

TEST(CodeBarHookTest, ABarCreatedByCodeNeverHooksItsForm) {
  TForm Form(nullptr);
  Form.SetBounds(0, 0, 400, 120);
  Form.HandleNeeded();
  // The spy puts its own procedure on the form's window before the bar exists, so a hook by the
  // bar would show as a different address below.
  const TWindowSpy Spy(Form.GetHandle());
  auto* Bar = new TStatusbarZorv(&Form);
  Bar->SetParent(&Form);
  Bar->GetPanels()->Add();
  EXPECT_EQ(GetWindowLong(Form.GetHandle(), GWL_WNDPROC),
            reinterpret_cast<LONG_PTR>(Spy.GetProc()));
  Form.SetWindowState(wsMaximized);
  ASSERT_TRUE(PumpUntil([&] { return Form.GetWindowState() == wsMaximized; }));
  EXPECT_FALSE(IsRectEmpty(Bar->GetSizeGripRect())) << "it never learns of the maximizing";
  delete Bar;
}

TEST_F(OwnerHookTest, OnlyABarLoadedAtRunTimeHooksItsOwnerAndUnhooksOnDestruction) {
  for (bool Designing : {false, true}) {
    SCOPED_TRACE(Designing ? "designing" : "running");
    Form = std::make_unique<TBarOwnerForm>(nullptr);
    Form->SetDesigning(Designing);
    Form->HandleNeeded();
    // Taken before the bar is read, as the value the form must have back after the bar is gone.
    const LONG_PTR Own = FormProc();
    ASSERT_NO_FATAL_FAILURE(Read());
    EXPECT_EQ(FormProc() != Own, !Designing) << "hooked";
    delete Bar;
    EXPECT_EQ(FormProc(), Own) << "the form has its own procedure back";
    // The form takes its state from the message alone, so the test needs no real maximizing to see
    // that messages still get through.
    SendMessage(Form->GetHandle(), WM_SIZE, SIZE_MAXIMIZED, MakeLParam(400, 120));
    EXPECT_EQ(Form->GetWindowState(), wsMaximized) << "and still handles its messages";
  }
}

TEST_F(OwnerHookTest, DestroyingABarAfterItsOwnersWindowWasRemadeWritesIntoNoWindow) {
  ASSERT_NO_FATAL_FAILURE(Read());
  const HWND Old = Form->GetHandle();
  Form->RecreateWnd();
  ASSERT_NE(Form->GetHandle(), Old);
  // The bar hooked the old window. This spy sets a procedure of its own on the new one, which
  // would be lost if the dying bar wrote back the one it had saved.
  const TWindowSpy Spy(Form->GetHandle());
  delete Bar;
  EXPECT_EQ(FormProc(), reinterpret_cast<LONG_PTR>(Spy.GetProc()))
      << "the new window keeps the procedure it has";
  SendMessage(Form->GetHandle(), WM_SIZE, SIZE_MAXIMIZED, MakeLParam(400, 120));
  EXPECT_EQ(Spy.Count(WM_SIZE), 1);
  EXPECT_EQ(Form->GetWindowState(), wsMaximized);
  Form.reset();
}

TEST_F(OwnerHookTest, AnErrorWhileTheFormHandlesAMessageGoesToTheApplication) {
  Form->HandleNeeded();
  bool Failing = false;
  // Installed before the bar is read, so it lies beneath the bar's hook and its exception passes
  // through the bar's procedure. Failing stays false while the form loads, so only the message
  // sent below fails.
  const TWindowSpy Faulty(Form->GetHandle(), [&](const TMessage& M) {
    if (Failing && M.Msg == WM_SIZE)
      throw Exception("Layout failed");
    return false;
  });
  ASSERT_NO_FATAL_FAILURE(Read());
  const TExceptionTrap Trap;
  Failing = true;
  // The sender gets 0 as the answer and no exception; the error turns up in the trap, with the bar
  // as its sender.
  EXPECT_EQ(SendMessage(Form->GetHandle(), WM_SIZE, SIZE_MAXIMIZED, MakeLParam(400, 120)), 0);
  EXPECT_EQ(Trap.Messages, std::vector<std::string>{"Layout failed"});
  EXPECT_EQ(Trap.Senders, std::vector<TObject*>{Bar});
  EXPECT_FALSE(IsRectEmpty(Bar->GetSizeGripRect())) << "the failed message changed nothing";

  Failing = false;
  SendMessage(Form->GetHandle(), WM_SIZE, SIZE_MAXIMIZED, MakeLParam(400, 120));
  EXPECT_EQ(Bar->GetSizeGripRect(), TRect{}) << "the form keeps working";
  // The bar gives the form the faulty procedure back before that goes.
  Form.reset();
}

TEST_F(OwnerHookTest, ABarFreedWhileItsFormIsMaximizedGivesTheFormItsProcedureBack) {
  Form->HandleNeeded();
  const LONG_PTR Own = FormProc();
  ASSERT_NO_FATAL_FAILURE(Read());
  ASSERT_NO_FATAL_FAILURE(SetState(wsMaximized));
  ASSERT_EQ(Bar->GetSizeGripRect(), TRect{}) << "the bar followed the maximizing";
  delete Bar;
  EXPECT_EQ(FormProc(), Own);
  ASSERT_NO_FATAL_FAILURE(SetState(wsNormal));
  // Maximizes a second time, now without a bar, which would go wrong if the window still called
  // the deleted bar's procedure.
  ASSERT_NO_FATAL_FAILURE(SetState(wsMaximized)) << "the form's messages reach no freed bar";

  // A bar that goes with its maximized form leaves nothing behind either.
  ASSERT_NO_FATAL_FAILURE(Read());
  EXPECT_NE(FormProc(), Own);
  // The form was still maximized when the second bar was read, so it goes back to normal first to
  // let that bar live through a change to maximized.
  ASSERT_NO_FATAL_FAILURE(SetState(wsNormal));
  ASSERT_NO_FATAL_FAILURE(SetState(wsMaximized));
  Form.reset();
}

}  // namespace tests
