/*
 * Checks the Windows-style calls against real controls on a test form, from messages, window
 * procedures and timers to painting, coordinates, size limits, styles and focus. A probe control
 * leaves the messages it gets in the fixture's Log, counts its paints and fills itself with
 * PaintColor, so a test acts through a handle and then reads these. Posted messages and timer
 * ticks arrive while messages are processed, which is why many checks wait for a condition.
 * RecreateWnd gives a control a new window, and several tests use it to obtain a dead handle.
 */
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include "platform/graphics/DeviceContext.h"
#include "tests/platform/controls/ControlsTesting.h"

namespace tests {

using namespace zorv;

namespace {

using WindowsTest = ControlsFixture;

// Window procedures pass through GetWindowLong and SetWindowLong as integers wide enough for a
// pointer.
LONG_PTR AsLong(WNDPROC Proc) {
  return reinterpret_cast<LONG_PTR>(Proc);
}

int CountOf(const std::vector<WPARAM>& Values, WPARAM Value) {
  return static_cast<int>(std::count(Values.begin(), Values.end(), Value));
}

}  // namespace

TEST(MessagesTest, MousePositionsPackAsSigned16BitWords) {
  // X is the low word and Y the high one: -1 becomes FFFF and 2 becomes 0002. The sign of X must
  // not spill into the word of Y.
  EXPECT_EQ(PointToLParam({-1, 2}), LPARAM{0x0002FFFF});
  for (const TPoint P : {TPoint{0, 0}, TPoint{-5, 7}, TPoint{32767, -32768}, TPoint{-1, -1}})
    EXPECT_EQ(LParamToPoint(PointToLParam(P)), P) << P.X << "," << P.Y;
  EXPECT_EQ(LoWord(MakeLParam(640, 480)), 640);
  EXPECT_EQ(HiWord(MakeLParam(640, 480)), 480);
}

TEST_F(WindowsTest, ASubclassSeesEveryMessageFirstAndPassesItOn) {
  TProbe* Probe = AddProbe({0, 0, 40, 20});
  const HWND Wnd = Probe->GetHandle();
  const LONG_PTR Original = GetWindowLong(Wnd, GWL_WNDPROC);
  ASSERT_NE(Original, 0);

  std::vector<uint32_t> Seen;
  // The lambda refers to Seen, Wnd and Original by reference, so the subclass has to be taken off
  // the window before these locals end.
  WNDPROC Subclass = MakeObjectInstance([&](TMessage& Message) {
    Seen.push_back(Message.Msg);
    // This message is answered without a call to the original procedure, so the probe must not log
    // it. The others are passed on with their result.
    if (Message.Msg == WM_PROBE + 1) {
      Message.Result = 7;
      return;
    }
    Message.Result = CallWindowProc(reinterpret_cast<WNDPROC>(Original), Wnd, Message.Msg,
                                    Message.WParam, Message.LParam);
  });
  EXPECT_EQ(SetWindowLong(Wnd, GWL_WNDPROC, AsLong(Subclass)), Original);
  EXPECT_EQ(GetWindowLong(Wnd, GWL_WNDPROC), AsLong(Subclass));

  SendMessage(Wnd, WM_PROBE, 0, 0);
  EXPECT_EQ(SendMessage(Wnd, WM_PROBE + 1, 0, 0), 7) << "answered by the subclass";
  EXPECT_EQ(Seen, (std::vector<uint32_t>{WM_PROBE, WM_PROBE + 1}));
  EXPECT_EQ(WParamsOf(Log, WM_PROBE).size(), 1u) << "passed on";
  EXPECT_TRUE(WParamsOf(Log, WM_PROBE + 1).empty()) << "swallowed";

  // Events of the windowing system take the same way.
  WindowScreenPixel(Wnd, {0, 0});
  // The paint came from reading the screen, not from SendMessage, and still had to pass the
  // subclass before it reached the probe.
  EXPECT_NE(std::find(Seen.begin(), Seen.end(), WM_PAINT), Seen.end());
  EXPECT_GT(Probe->Paints, 0);

  // The original procedure goes back before FreeObjectInstance, or the window would go on calling
  // a freed instance.
  EXPECT_EQ(SetWindowLong(Wnd, GWL_WNDPROC, Original), AsLong(Subclass));
  Seen.clear();
  SendMessage(Wnd, WM_PROBE + 1, 0, 0);
  EXPECT_TRUE(Seen.empty()) << "the subclass is gone";
  EXPECT_EQ(WParamsOf(Log, WM_PROBE + 1).size(), 1u);
  FreeObjectInstance(Subclass);
}

TEST_F(WindowsTest, AHandleOfADestroyedWindowReachesNothing) {
  TProbe* Probe = AddProbe({0, 0, 40, 20});
  const HWND Old = Probe->GetHandle();
  const LONG_PTR Proc = GetWindowLong(Old, GWL_WNDPROC);
  Probe->RecreateWnd();
  const HWND New = Probe->GetHandle();
  ASSERT_NE(New, Old) << "handles are never reused";
  EXPECT_FALSE(IsWindow(Old));
  EXPECT_TRUE(IsWindow(New));

  // 1234 is no procedure. If the dead handle led to the new window, its next message would jump
  // there, so the live window's procedure is compared below.
  EXPECT_EQ(SetWindowLong(Old, GWL_WNDPROC, 1234), 0);
  EXPECT_EQ(GetWindowLong(Old, GWL_WNDPROC), 0);
  EXPECT_EQ(GetWindowLong(New, GWL_WNDPROC), Proc) << "the live window kept its procedure";
  EXPECT_EQ(GetWindowLong(New, 0), 0) << "only the procedure is stored";
  // Recreating the window may have logged messages of its own. From here an empty Log means that
  // neither the sent nor the posted message nor a timer tick got through.
  Log.clear();
  EXPECT_EQ(SendMessage(Old, WM_PROBE, 0, 0), 0);
  EXPECT_FALSE(PostMessage(Old, WM_PROBE, 0, 0));
  EXPECT_EQ(SetTimer(Old, 1, 10, nullptr), 0u);
  EXPECT_FALSE(KillTimer(Old, 1));
  EXPECT_FALSE(InvalidateRect(Old, nullptr, false));
  EXPECT_EQ(GetWindowDC(Old), nullptr);
  TPoint Point;
  EXPECT_FALSE(ClientToScreen(Old, Point));
  Application->ProcessMessages();
  EXPECT_TRUE(Log.empty());

  delete Probe;
  EXPECT_FALSE(IsWindow(New));
}

TEST_F(WindowsTest, SentMessagesArriveAtOncePostedOnesWhenEventsAreProcessed) {
  TProbe* Probe = AddProbe({0, 0, 40, 20});
  const HWND Wnd = Probe->GetHandle();
  EXPECT_TRUE(PostMessage(Wnd, WM_PROBE, 1, 0));
  EXPECT_TRUE(PostMessage(Wnd, WM_PROBE, 2, 0));
  SendMessage(Wnd, WM_PROBE, 3, 0);
  // The sent message is handled inside the call and so overtakes the two posted before it, which
  // then arrive in their own order.
  EXPECT_EQ(WParamsOf(Log, WM_PROBE), (std::vector<WPARAM>{3}));
  Application->ProcessMessages();
  EXPECT_EQ(WParamsOf(Log, WM_PROBE), (std::vector<WPARAM>{3, 1, 2}));

  // A posted message belongs to the handle, not to the control. Although the probe lives on with a
  // new window, 4 must not show up there.
  PostMessage(Wnd, WM_PROBE, 4, 0);
  Probe->RecreateWnd();
  Application->ProcessMessages();
  EXPECT_EQ(WParamsOf(Log, WM_PROBE), (std::vector<WPARAM>{3, 1, 2}))
      << "a message posted to a destroyed window is dropped";
}

TEST_F(WindowsTest, TimersTickWithTheirIdUntilKilledOrTheirWindowIsGone) {
  TProbe* Ticking = AddProbe({0, 0, 40, 20});
  TProbe* Doomed = AddProbe({0, 20, 40, 40});
  const HWND Wnd = Ticking->GetHandle();
  // Both probes write to the same Log and ticks are told apart only by their identifier, so the
  // two windows use different numbers: 7 and 8 here, 5 there.
  const auto Ticks = [this](WPARAM Id) { return CountOf(WParamsOf(Log, WM_TIMER), Id); };

  EXPECT_EQ(SetTimer(Wnd, 0, 1, nullptr), 0u) << "0 is no identifier";
  // &Log is just a pointer that is not null, in the place of a timer procedure.
  EXPECT_EQ(SetTimer(Wnd, 9, 1, &Log), 0u) << "timer procedures are not supported";
  EXPECT_EQ(SetTimer(Wnd, 7, 1, nullptr), 7u);
  EXPECT_EQ(SetTimer(Wnd, 8, 1, nullptr), 8u);
  EXPECT_EQ(SetTimer(Wnd, 8, 1, nullptr), 8u) << "restarted, not added";
  ASSERT_TRUE(ProcessMessagesUntil([&] { return Ticks(7) >= 3 && Ticks(8) >= 3; }));

  EXPECT_TRUE(KillTimer(Wnd, 8));
  // Had the second SetTimer for 8 added a timer instead of restarting the first, one would be left
  // to kill here and the call would succeed.
  EXPECT_FALSE(KillTimer(Wnd, 8)) << "a restarted timer is one timer";
  const int Eights = Ticks(8);
  // Timer 7 serves as the clock: three more of its ticks give a surviving timer 8 time to show
  // itself. Sevens is taken once, when the lambda is made, while the body counts anew on each
  // call.
  ASSERT_TRUE(ProcessMessagesUntil([&, Sevens = Ticks(7)] { return Ticks(7) >= Sevens + 3; }));
  EXPECT_EQ(Ticks(8), Eights) << "no tick after KillTimer";

  ASSERT_EQ(SetTimer(Doomed->GetHandle(), 5, 1, nullptr), 5u);
  // Timer 5 has to tick at least once first; otherwise its silence after the delete would prove
  // nothing.
  ASSERT_TRUE(ProcessMessagesUntil([&] { return Ticks(5) >= 1; }));
  delete Doomed;
  const int Fives = Ticks(5);
  ASSERT_TRUE(ProcessMessagesUntil([&, Sevens = Ticks(7)] { return Ticks(7) >= Sevens + 3; }));
  EXPECT_EQ(Ticks(5), Fives) << "timers die with their window";
}

TEST_F(WindowsTest, AnUncoveredWindowShowsItsPictureAgainWithoutPainting) {
  TProbe* Probe = AddProbe({10, 10, 60, 30});
  ShowForm();
  // The first paint has to be over before the count is taken, or it would be mistaken for one
  // caused by the exposure.
  ASSERT_TRUE(ProcessMessagesUntil([&] { return Probe->GetUpdateRegion().IsEmpty(); }));
  const HWND Wnd = Probe->GetHandle();
  const int Before = Probe->Paints;

  ExposeWindowAsUser(Wnd);
  EXPECT_EQ(Probe->Paints, Before) << "nothing changed, so nothing is painted";
  EXPECT_EQ(WindowScreenPixel(Wnd, {5, 5}), ColorToRGB(clRed)) << "and the picture shows";

  const TRect Part{2, 3, 12, 9};
  // Now a part is waiting to be repainted, so the same exposure must lead to exactly one paint
  // instead of only showing the stored picture.
  InvalidateRect(Wnd, &Part, false);
  ExposeWindowAsUser(Wnd);
  EXPECT_EQ(Probe->Paints, Before + 1) << "what waits to be repainted is painted";

  // Assigning the field asks for no repaint. What makes the probe paint again is the system colour
  // that changes on the next line.
  Probe->PaintColor = clBtnFace;
  const TSysColorScope Scheme(clBtnFace, RGB(0x20, 0x30, 0x40));
  ASSERT_TRUE(ProcessMessagesUntil([&] { return Probe->Paints > Before + 1; }))
      << "a new colour scheme repaints";
  EXPECT_EQ(WindowScreenPixel(Wnd, {5, 5}), RGB(0x20, 0x30, 0x40));
}

TEST_F(WindowsTest, InvalidationAddsToTheUpdateRegionAndAPaintClearsIt) {
  TProbe* Probe = AddProbe({10, 10, 60, 30});
  ShowForm();
  ASSERT_TRUE(ProcessMessagesUntil([&] { return Probe->GetUpdateRegion().IsEmpty(); }));
  const HWND Wnd = Probe->GetHandle();

  const TRect Part{2, 3, 12, 9};
  ASSERT_TRUE(InvalidateRect(Wnd, &Part, false));
  // The region holds exactly the rectangle given and has not been widened to the window.
  EXPECT_EQ(Probe->GetUpdateRegion().Rects(), (std::vector<TRect>{Part}));
  const int Before = Probe->Paints;
  ASSERT_TRUE(ProcessMessagesUntil([&] { return Probe->Paints > Before; }));
  EXPECT_TRUE(Probe->GetUpdateRegion().IsEmpty());

  // A null rectangle stands for the whole window, which the region records as such and not as a
  // rectangle.
  InvalidateRect(Wnd, nullptr, false);
  EXPECT_TRUE(Probe->GetUpdateRegion().IsWhole());
  ASSERT_TRUE(ProcessMessagesUntil([&] { return Probe->GetUpdateRegion().IsEmpty(); }));

  Probe->InvalidateRect(Part);
  EXPECT_EQ(Probe->GetUpdateRegion().Rects(), (std::vector<TRect>{Part}))
      << "a windowed control's invalidation goes to its window";
  ASSERT_TRUE(ProcessMessagesUntil([&] { return Probe->GetUpdateRegion().IsEmpty(); }));

  TProbe Windowless(nullptr);
  Windowless.SetBounds(0, 0, 10, 10);
  // Clears what creation and SetBounds may have marked, so that only Part can be in the region
  // afterwards.
  Windowless.ValidateAll();
  Windowless.InvalidateRect(Part);
  EXPECT_EQ(Windowless.GetUpdateRegion().Rects(), (std::vector<TRect>{Part}));
  EXPECT_FALSE(Windowless.HandleAllocated()) << "recording needs no window";
}

TEST_F(WindowsTest, APaintShowsWhatTheControlPaintedOnScreen) {
  TProbe* Probe = AddProbe({0, 0, 30, 20});
  Probe->PaintColor = clLime;
  ShowForm();
  // Pixel 29, 19 is the last one of a 30 by 20 window, so the paint has to reach the far corner.
  EXPECT_EQ(WindowScreenPixel(Probe->GetHandle(), {29, 19}), ColorToRGB(clLime));
  Probe->PaintColor = clBlue;
  Probe->Invalidate();
  EXPECT_EQ(WindowScreenPixel(Probe->GetHandle(), {0, 0}), ColorToRGB(clBlue));
}

TEST_F(WindowsTest, AWindowContextDrawsIntoTheSurfaceTheWindowShows) {
  // A plain control is used because a probe would paint over the pixels: here the colour comes
  // from the erased background and the rest from the test.
  auto* Plain = new TWinControl(Form.get());
  Plain->SetBounds(0, 0, 30, 20);
  Plain->SetColor(clYellow);
  Plain->SetParent(Form.get());
  const HWND Wnd = Plain->GetHandle();
  EXPECT_EQ(WindowScreenPixel(Wnd, {5, 5}), ColorToRGB(clYellow)) << "erased in its colour";

  HDC DC = GetWindowDC(Wnd);
  ASSERT_NE(DC, nullptr);
  EXPECT_EQ(SetPixel(DC, 5, 5, RGB(10, 20, 30)), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(DC, 29, 19), ColorToRGB(clYellow));
  // Valid positions run from 0 to 29 and from 0 to 19, so 30, 20 is the first one outside on both
  // axes.
  EXPECT_EQ(GetPixel(DC, 30, 20), CLR_INVALID) << "the surface is the window's size";
  ReleaseDC(Wnd, DC);

  // The pixel was set through a context already released, so it must live in the window's surface
  // and not in the context.
  HDC Other = GetDC(Wnd);
  EXPECT_EQ(GetPixel(Other, 5, 5), RGB(10, 20, 30)) << "every context of the window shares it";
  ReleaseDC(Wnd, Other);
  EXPECT_EQ(WindowScreenPixel(Wnd, {5, 5}), RGB(10, 20, 30));
}

TEST_F(WindowsTest, ClientAndScreenCoordinatesConvertBothWays) {
  TProbe* Outer = AddProbe({10, 20, 100, 80});
  TProbe* Inner = AddProbe({5, 6, 20, 20}, Outer);
  Form->SetBounds(40, 30, 300, 200);
  ShowForm();
  TPoint FormOrigin;
  // The origin is asked for instead of assumed to be 40, 30, since a frame or the window manager
  // can put the client area elsewhere.
  ASSERT_TRUE(ClientToScreen(FormHandle(), FormOrigin));

  TPoint Point{1, 2};
  ASSERT_TRUE(ClientToScreen(Inner->GetHandle(), Point));
  // The offsets add up through both parents: 10 + 5 + 1 = 16 across and 20 + 6 + 2 = 28 down.
  EXPECT_EQ(Point, (TPoint{FormOrigin.X + 16, FormOrigin.Y + 28}));
  EXPECT_EQ(Inner->ClientToScreen({1, 2}), Point);
  ASSERT_TRUE(ScreenToClient(Outer->GetHandle(), Point));
  // Back in Outer only Inner's own offset remains: 5 + 1 and 6 + 2. The next check starts left of
  // Inner, where 5 - 3 gives 2.
  EXPECT_EQ(Point, (TPoint{6, 8}));
  EXPECT_EQ(Outer->ScreenToClient(Inner->ClientToScreen({-3, 0})), (TPoint{2, 6}));
  TPoint Cursor{-1, -1};
  EXPECT_TRUE(GetCursorPos(Cursor));
}

TEST_F(WindowsTest, AHiddenOrDisabledWindowIsNeitherSeenNorClicked) {
  TProbe* Outer = AddProbe({0, 0, 100, 80});
  TProbe* Inner = AddProbe({5, 5, 40, 20}, Outer);
  ShowForm();
  const HWND Wnd = Inner->GetHandle();
  ASSERT_TRUE(IsWindowVisible(Wnd));

  // Only the outer window is hidden and shown. The inner one is not touched, so it has to come
  // back with its parent.
  EXPECT_TRUE(ShowWindow(Outer->GetHandle(), SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(Wnd)) << "a window inside a hidden one is hidden too";
  EXPECT_FALSE(WindowShowing(Wnd));
  EXPECT_TRUE(ShowWindow(Outer->GetHandle(), SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(Wnd));
  EXPECT_TRUE(WindowShowing(Wnd));
  EXPECT_FALSE(ShowWindow(Wnd, 3)) << "an unknown command";
  EXPECT_TRUE(IsWindowVisible(Wnd));

  // Counts button presses in the whole Log, so a click that fell through from the inner probe to
  // the outer one would be noticed as well.
  const auto Clicks = [&] { return WParamsOf(Log, WM_LBUTTONDOWN).size(); };
  EXPECT_TRUE(EnableWindow(Outer->GetHandle(), false));
  EXPECT_FALSE(IsWindowEnabled(Wnd)) << "a window inside a disabled one is disabled too";
  SendMouseInput(Wnd, maPress, mbLeft, {5, 5});
  SendMouseInput(Wnd, maRelease, mbLeft, {5, 5});
  EXPECT_EQ(Clicks(), 0u);
  EXPECT_TRUE(EnableWindow(Outer->GetHandle(), true));
  EXPECT_TRUE(IsWindowEnabled(Wnd));
  SendMouseInput(Wnd, maPress, mbLeft, {5, 5});
  EXPECT_EQ(Clicks(), 1u);
}

TEST_F(WindowsTest, AMovedWindowTakesItsControlAlongAndATopLevelOneKeepsToItsLimits) {
  TProbe* Probe = AddProbe({0, 0, 40, 20});
  ShowForm();
  ASSERT_TRUE(MoveWindow(Probe->GetHandle(), 50, 40, 30, 10));
  TRect Bounds;
  ASSERT_TRUE(GetWindowBounds(Probe->GetHandle(), Bounds));
  // MoveWindow takes a width and height, while the rectangle holds edges: 50 + 30 = 80 and 40 + 10
  // = 50.
  EXPECT_EQ(Bounds, (TRect{50, 40, 80, 50}));
  EXPECT_EQ((TRect{Probe->GetLeft(), Probe->GetTop(), Probe->GetLeft() + Probe->GetWidth(),
                   Probe->GetTop() + Probe->GetHeight()}),
            Bounds)
      << "the control follows its window";

  // A hidden form gets no WM_SIZE, so it leaves the limits it would give its window alone.
  TForm Hidden(nullptr);
  const HWND Wnd = Hidden.GetHandle();
  ASSERT_TRUE(SetWindowSizeLimits(Wnd, 100, 80, 200, 150));
  EXPECT_TRUE(WindowUserSizeable(Wnd));
  // The request is cut to the upper limits, so 500 by 500 becomes 200 by 150.
  MoveWindow(Wnd, 0, 0, 500, 500);
  ASSERT_TRUE(GetWindowBounds(Wnd, Bounds));
  EXPECT_EQ(Bounds.Width(), 200);
  EXPECT_EQ(Bounds.Height(), 150);
  // New limits act on the present size at once: the window shrinks from 200 by 150 to 120 by 90
  // without another MoveWindow.
  ASSERT_TRUE(SetWindowSizeLimits(Wnd, 120, 90, 120, 90));
  EXPECT_FALSE(WindowUserSizeable(Wnd)) << "equal limits fix the size";
  ASSERT_TRUE(GetWindowBounds(Wnd, Bounds));
  EXPECT_EQ(Bounds.Width(), 120);
  EXPECT_EQ(Bounds.Height(), 90);
  EXPECT_FALSE(SetWindowSizeLimits(Probe->GetHandle(), 1, 1, 1, 1)) << "only top-level windows";

  TRect Area;
  ASSERT_TRUE(GetWorkArea(Area));
  // The size of the work area depends on the screen, so only its being there can be checked.
  EXPECT_GT(Area.Width(), 0);
  EXPECT_GT(Area.Height(), 0);
}

TEST_F(WindowsTest, StylesAreKeptAndAWindowInsideAnotherIsAChild) {
  TProbe* Probe = AddProbe({0, 0, 40, 20});
  const HWND Child = Probe->GetHandle();
  const HWND TopLevel = FormHandle();
  EXPECT_EQ(GetWindowLong(Child, GWL_STYLE) & WS_CHILD, WS_CHILD);
  EXPECT_EQ(GetWindowLong(TopLevel, GWL_STYLE) & WS_CHILD, 0);

  // SetWindowLong returns the value before the change, so 0 here means that no extended style was
  // set; it is not a failure.
  EXPECT_EQ(SetWindowLong(TopLevel, GWL_EXSTYLE, WS_EX_TOOLWINDOW), 0);
  // WS_CHILD is slipped in to show that it is filtered out: whether a window is a child follows
  // from its parent, not from the stored style.
  EXPECT_EQ(SetWindowLong(TopLevel, GWL_STYLE, WS_POPUP | WS_CHILD), WS_OVERLAPPED);
  EXPECT_EQ(GetWindowLong(TopLevel, GWL_STYLE), WS_POPUP) << "WS_CHILD is only read";
  EXPECT_EQ(GetWindowLong(TopLevel, GWL_EXSTYLE), WS_EX_TOOLWINDOW);
}

TEST_F(WindowsTest, TheFocusIsInTheWindowItWasLastGivenTo) {
  TProbe* First = AddProbe({0, 0, 40, 20});
  TProbe* Second = AddProbe({0, 20, 40, 40});
  ShowForm();
  ASSERT_TRUE(SetFocus(First->GetHandle()));
  EXPECT_EQ(GetFocus(), First->GetHandle());
  ASSERT_TRUE(SetFocus(Second->GetHandle()));
  EXPECT_EQ(GetFocus(), Second->GetHandle());
}

TEST_F(WindowsTest, TitleAndCursorAreWhatTheUserSees) {
  TProbe* Probe = AddProbe({0, 0, 40, 20});
  ASSERT_TRUE(SetWindowText(FormHandle(), "Orders"));
  EXPECT_EQ(WindowTitle(FormHandle()), "Orders");
  ASSERT_TRUE(SetWindowCursor(Probe->GetHandle(), crHandPoint));
  EXPECT_EQ(WindowCursorName(Probe->GetHandle()), "PointingHandCursor");
}

TEST_F(WindowsTest, TheWindowCallsRefuseADeadHandle) {
  TProbe* Probe = AddProbe({0, 0, 40, 20});
  const HWND Dead = Probe->GetHandle();
  Probe->RecreateWnd();
  // Four different values make it visible if the failing GetWindowBounds below writes to its
  // output.
  TRect Bounds{1, 2, 3, 4};
  EXPECT_FALSE(ShowWindow(Dead, SW_SHOW));
  EXPECT_FALSE(IsWindowVisible(Dead));
  EXPECT_FALSE(EnableWindow(Dead, true));
  EXPECT_FALSE(IsWindowEnabled(Dead));
  EXPECT_FALSE(MoveWindow(Dead, 0, 0, 10, 10));
  EXPECT_FALSE(GetWindowBounds(Dead, Bounds));
  EXPECT_EQ(Bounds, (TRect{1, 2, 3, 4}));
  EXPECT_FALSE(SetWindowSizeState(Dead, SIZE_MAXIMIZED));
  EXPECT_FALSE(SetWindowText(Dead, "x"));
  EXPECT_FALSE(SetWindowCursor(Dead, crArrow));
  EXPECT_FALSE(SetForegroundWindow(Dead));
  EXPECT_FALSE(SetFocus(Dead));
  EXPECT_EQ(SetWindowLong(Dead, GWL_STYLE, WS_POPUP), 0);
  EXPECT_EQ(GetWindowLong(Dead, GWL_STYLE), 0);
}

}  // namespace tests
