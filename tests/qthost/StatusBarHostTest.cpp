/*
 * Puts a status bar host into Qt windows and layouts and checks that the framework's bar inside it
 * follows its surroundings: size, font, layout direction, palette and window state. Mouse input
 * goes the other way, sent to the bar's own window handle and checked by its effect on the panels
 * or the main window. SetUp builds the window unshown, so a test can still change the bar before
 * it calls Show, which waits until the bar's window is up. After a change most checks come after
 * Settle or PumpUntil, because Qt delivers layouts and paints through the event loop.
 */
#include "qthost/StatusBarHost.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QSizeGrip>
#include <memory>

#include "component/StatusBar.h"
#include "platform/controls/Menus.h"
#include "platform/graphics/qt/QtColors.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "tests/component/BarTesting.h"

namespace tests {

using namespace zorv;

namespace {

// A main window with a host as its status bar and two panels on the bar: "Records" (100 wide,
// with a hint) and an empty one that fills the rest.
class StatusBarHostTest : public testing::Test {
 protected:
  void SetUp() override {
    EnsureQtRuntime();
    Window = std::make_unique<QMainWindow>();
    Window->setCentralWidget(new QWidget);
    Host = new TStatusBarHost;
    Window->setStatusBar(Host);
    Window->resize(500, 300);
    Bar = Host->GetStatusBar();
    TPanelItem* Records = Bar->GetPanels()->Add();
    Records->SetText("Records");
    Records->SetWidth(100);
    Records->SetHint("Records of the table");
    Bar->GetPanels()->Add();
  }
  // Runs while Window still exists, and also after a failed ASSERT, so no menu stays open into the
  // next test.
  void TearDown() override { ClosePopups(); }

  void Show() {
    Window->show();
    ASSERT_TRUE(PumpUntil([&] { return WindowShowing(Bar->GetHandle()); }));
    Settle();
  }
  // Lets layouts, resizes and paints happen.
  static void Settle() {
    // One round is not enough: handling a resize can post a layout request, and that in turn a
    // paint.
    for (int Round = 0; Round < 5; ++Round)
      Application->ProcessMessages();
  }
  // The bar's parent on the framework's side, where the grip's system command arrives.
  HWND FormHandle() const { return Bar->GetParent()->GetHandle(); }
  // In the bar's client coordinates, as SendMouseInput takes them; valid only after the panels
  // have been laid out.
  TPoint Middle(int Index) const {
    const TRect R = Bar->GetPanels()->GetItem(Index)->GetRect();
    return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
  }

  // Owns everything below it: the main window takes over the host, and the host frees its bar.
  std::unique_ptr<QMainWindow> Window;
  TStatusBarHost* Host = nullptr;
  TStatusbarZorv* Bar = nullptr;
};

TEST_F(StatusBarHostTest, StretchesToTheWindowsWidthAndAsksForTheBarsHeight) {
  Show();
  EXPECT_EQ(Bar->GetWidth(), 500);
  EXPECT_EQ(Host->height(), Bar->GetHeight());
  EXPECT_EQ(Host->geometry().bottom(), Window->height() - 1) << "docked at the bottom";
  // The second panel has no width set and takes what is left: from the first panel to 486, where
  // the 14 pixel grip begins.
  EXPECT_EQ(Bar->GetPanels()->GetItem(1)->GetRect().Right, 500 - 14) << "filled up to the grip";

  Window->resize(700, 300);
  Settle();
  EXPECT_EQ(Bar->GetWidth(), 700);

  // The height travels from the bar to the host's size hint, and from there through the window's
  // layout back to the host's real height.
  Bar->SetHeight(34);
  Settle();
  EXPECT_EQ(Host->sizeHint().height(), 34);
  EXPECT_EQ(Host->height(), 34) << "the window's layout gave the host the bar's new height";
}

TEST_F(StatusBarHostTest, WorksInAnyLayout) {
  QWidget Panel;
  auto* Layout = new QHBoxLayout(&Panel);
  Layout->setContentsMargins(0, 0, 0, 0);
  auto* Other = new TStatusBarHost;
  Layout->addWidget(Other);
  // Taller than the bar on purpose: the layout has 60 pixels to give, yet the host must keep to
  // the bar's height while it takes the full 320 in width.
  Panel.resize(320, 60);
  Panel.show();
  ASSERT_TRUE(PumpUntil([&] { return WindowShowing(Other->GetStatusBar()->GetHandle()); }));
  EXPECT_EQ(Other->GetStatusBar()->GetWidth(), 320);
  EXPECT_EQ(Other->height(), Other->GetStatusBar()->GetHeight()) << "fixed to the bar's height";
}

TEST_F(StatusBarHostTest, OneGripThatHidesWhileTheWindowCannotBeSized) {
  Show();
  // A plain QStatusBar brings a QSizeGrip of its own, which would sit beside the one the bar
  // draws.
  EXPECT_TRUE(Window->findChildren<QSizeGrip*>().isEmpty()) << "Qt's grip is never made";
  EXPECT_EQ(Bar->GetSizeGripRect(), (TRect{486, 0, 500, Bar->GetHeight()}));

  Window->showMaximized();
  ASSERT_TRUE(PumpUntil([&] { return Window->isMaximized(); }));
  Settle();
  EXPECT_TRUE(IsRectEmpty(Bar->GetSizeGripRect())) << "maximized";

  Window->showNormal();
  ASSERT_TRUE(PumpUntil([&] { return !Window->isMaximized(); }));
  Settle();
  EXPECT_FALSE(IsRectEmpty(Bar->GetSizeGripRect())) << "restored";
}

TEST_F(StatusBarHostTest, TheGripSizesTheTopLevelWindow) {
  Show();
  // Has to be in place before the press, as it counts the messages that reach the form from then
  // on.
  const TWindowSpy Spy(FormHandle());
  const TRect Grip = Bar->GetSizeGripRect();
  const TPoint Start{(Grip.Left + Grip.Right) / 2, Grip.Bottom - 3};
  SendMouseInput(Bar->GetHandle(), maPress, mbLeft, Start);
  ASSERT_TRUE(PumpUntil([&] { return Spy.Count(WM_SYSCOMMAND) == 1; }));
  // The command carries the corner in its low bits, so this checks both that sizing began and that
  // it began at the bottom right.
  EXPECT_EQ(Spy.Of(WM_SYSCOMMAND)[0].WParam, SC_SIZE + WMSZ_BOTTOMRIGHT);

  const QSize Before = Window->size();
  // The left button is passed as held, which makes this a drag: 40 pixels right and 30 down from
  // the press.
  SendMouseInput(Bar->GetHandle(), maMove, mbLeft, {Start.X + 40, Start.Y + 30}, {ssLeft});
  SendMouseInput(Bar->GetHandle(), maRelease, mbLeft, {Start.X + 40, Start.Y + 30});
  Settle();
  EXPECT_GT(Window->width(), Before.width()) << "the main window, not the host alone";
  EXPECT_GT(Window->height(), Before.height());
  EXPECT_EQ(Bar->GetWidth(), Window->width());
}

TEST_F(StatusBarHostTest, FollowsTheFontOfItsSurroundings) {
  Show();
  QFont Large(QStringLiteral("DejaVu Sans"), 18);
  Window->setFont(Large);
  Settle();
  EXPECT_EQ(Bar->GetFont()->GetName(), "DejaVu Sans");
  // A negative height means the size of the characters without the line's extra leading. QFontInfo
  // supplies the pixels, since a QFont made with a point size reports -1 as its pixel size.
  EXPECT_EQ(Bar->GetFont()->GetHeight(), -QFontInfo(Large).pixelSize());
  EXPECT_GE(Bar->GetHeight(), QFontMetrics(Large).height()) << "the text is never cut";
  EXPECT_EQ(Host->height(), Bar->GetHeight());

  Large.setBold(true);
  Window->setFont(Large);
  // Read with no Settle in between: the bar must have the new style by the time setFont returns.
  EXPECT_TRUE(Bar->GetFont()->GetStyle().Contains(fsBold));
}

TEST_F(StatusBarHostTest, FollowsTheLayoutDirection) {
  // Laying a host out right to left sets this program-wide flag, so the value from before is kept
  // for the end of the test.
  const TMiddleEastScope Restore(SysLocale.MiddleEast);
  Show();
  Window->setLayoutDirection(Qt::RightToLeft);
  Settle();
  EXPECT_TRUE(Bar->UseRightToLeftAlignment());
  EXPECT_EQ(Bar->GetSizeGripRect().Left, 0) << "the grip at the leading corner";
  EXPECT_EQ(Bar->GetPanels()->GetItem(0)->GetRect().Right, 500) << "the first panel at the right";

  Window->setLayoutDirection(Qt::LeftToRight);
  Settle();
  EXPECT_FALSE(Bar->UseRightToLeftAlignment());
  EXPECT_EQ(Bar->GetSizeGripRect().Right, 500);
}

TEST_F(StatusBarHostTest, FollowsThePaletteWhenItChanges) {
  const QPalette Saved = QApplication::palette();
  Show();
  // Lies in the empty second panel, which runs from about 100 to 486, so the pixel is background
  // and not text.
  const TPoint Empty{300, Bar->GetHeight() / 2};
  EXPECT_EQ(WindowScreenPixel(Bar->GetHandle(), Empty),
            ToColorRef(Saved.color(QPalette::Window).rgb()));

  // The bar draws in the application's style: its background is the window's.
  QPalette Dark = Saved;
  // Three different channel values, so that a mix-up of red and blue shows: Qt keeps red in the
  // high byte of a colour, a TColorRef in the low one.
  Dark.setColor(QPalette::Window, QColor(0x20, 0x30, 0x40));
  QApplication::setPalette(Dark);
  EXPECT_TRUE(PumpUntil([&] {
    return WindowScreenPixel(Bar->GetHandle(), Empty) == RGB(0x20, 0x30, 0x40);
  })) << "the bar repainted in the new colour";
  // The palette belongs to the whole application, and later tests would otherwise start with the
  // dark one.
  QApplication::setPalette(Saved);
}

TEST_F(StatusBarHostTest, HintsMenusAndClicksReachThePanels) {
  // Saved is initialized before the constructor's body sets the pause to 0, so it holds the old
  // value, and the destructor restores it even when an ASSERT ends the test early.
  struct TNoHintPause {
    TNoHintPause() { Application->SetHintPause(0); }
    ~TNoHintPause() { Application->SetHintPause(Saved); }
    const int32_t Saved = Application->GetHintPause();
  } const NoPause;
  auto* Menu = new TPopupMenu(Bar);
  auto* Item = new TMenuItem(Bar);
  Item->SetCaption("Copy");
  Menu->GetItems()->Add(Item);
  TPanelItem* Records = Bar->GetPanels()->GetItem(0);
  Records->SetPopupMenu(Menu);
  int Clicks = 0;
  Records->OnClick = TPanelNotifyEvent([&](TCustomStatusBarZorv*, TPanelItem*) { ++Clicks; });
  Show();

  SendMouseInput(Bar->GetHandle(), maMove, mbLeft, Middle(0));
  SendToolTipRequest(Bar->GetHandle(), Middle(0));
  EXPECT_TRUE(PumpUntil([&] { return ShowingToolTip() == "Records of the table"; }));

  SendMouseInput(Bar->GetHandle(), maPress, mbRight, Middle(0));
  SendMouseInput(Bar->GetHandle(), maRelease, mbRight, Middle(0));
  EXPECT_EQ(ShowingPopupMenu(), std::vector<std::string>{"Copy"});
  ClosePopups();

  // A click counts where the cursor is, which a test cannot move: the window moves under it.
  const TPoint At = Bar->ClientToScreen(Middle(0));
  // Moves the window by the distance from the panel to the cursor: with the panel's middle at
  // (150, 390) and the cursor at (400, 300), by (250, -90).
  Window->move(Window->pos() + QCursor::pos() - QPoint(At.X, At.Y));
  Settle();
  ASSERT_EQ(Bar->ScreenToClient({QCursor::pos().x(), QCursor::pos().y()}), Middle(0));
  SendMouseInput(Bar->GetHandle(), maPress, mbLeft, Middle(0));
  SendMouseInput(Bar->GetHandle(), maRelease, mbLeft, Middle(0));
  EXPECT_EQ(Clicks, 1);
}

TEST_F(StatusBarHostTest, SeveralHostsLiveSideBySideAndEachFreesItsOwnBar) {
  Show();
  auto Other = std::make_unique<QMainWindow>();
  auto* OtherHost = new TStatusBarHost;
  Other->setStatusBar(OtherHost);
  Other->resize(300, 200);
  OtherHost->GetStatusBar()->GetPanels()->Add()->SetText("Other");
  Other->show();
  ASSERT_TRUE(PumpUntil([&] { return WindowShowing(OtherHost->GetStatusBar()->GetHandle()); }));
  EXPECT_EQ(OtherHost->GetStatusBar()->GetWidth(), 300);
  EXPECT_EQ(Bar->GetWidth(), 500);

  // Both handles are read before the delete, as the host can't be asked for them afterwards.
  const HWND OtherBar = OtherHost->GetStatusBar()->GetHandle();
  const HWND OtherForm = OtherHost->GetStatusBar()->GetParent()->GetHandle();
  // A deleted QObject leaves its parent's children, so Other doesn't free the host a second time.
  delete OtherHost;
  EXPECT_FALSE(IsWindow(OtherBar)) << "the bar went with its host";
  EXPECT_FALSE(IsWindow(OtherForm));
  Settle();
  EXPECT_TRUE(WindowShowing(Bar->GetHandle())) << "the first host is untouched";
  // The first bar must still take changes, which shows that the second took nothing shared with
  // it.
  Bar->GetPanels()->GetItem(0)->SetText("Still here");
  Settle();
  EXPECT_EQ(Bar->GetPanels()->GetItem(0)->GetText(), "Still here");
}

}  // namespace

}  // namespace tests
