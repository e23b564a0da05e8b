#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

#include "component/StatusBar.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/qt/WindowWidget.h"
#include "qthost/StatusBarHost.h"
#include "tests/component/BarTesting.h"

namespace tests {

using namespace zorv;

namespace {

// A window with a host whose one panel reads "Records", on the screen of the given ratio.
struct TWindowOnScreen {
  explicit TWindowOnScreen(QScreen* Screen) {
    Window->setScreen(Screen);
    auto* Layout = new QVBoxLayout(Window.get());
    Layout->addStretch();
    Host = new TStatusBarHost;
    Layout->addWidget(Host);
    Host->GetStatusBar()->GetPanels()->Add()->SetText("Records");
    Window->resize(300, 100);
    Window->move(Screen->geometry().topLeft() + QPoint(50, 50));
    Window->show();
  }
  // The bar's panel as its window shows it, in the screen's own pixels.
  QImage PanelPixels() const {
    TStatusbarZorv* Bar = Host->GetStatusBar();
    const QPixmap Picture = WindowWidgetOf(Bar->GetHandle())->grab();
    const TRect R = Bar->GetPanels()->GetItem(0)->GetRect();
    const double Ratio = Picture.devicePixelRatio();
    return Picture.toImage().copy(
        QRect(QPoint(R.Left, R.Top) * Ratio, QPoint(R.Right, R.Bottom) * Ratio - QPoint(1, 1)));
  }
  void Invalidate() const { Host->GetStatusBar()->Invalidate(); }

  std::unique_ptr<QWidget> Window = std::make_unique<QWidget>();
  TStatusBarHost* Host = nullptr;
};

// Whether some 2 x 2 block of Image, on even coordinates, holds pixels of more than one colour:
// what a picture drawn at ratio 2 shows along its text, and one drawn at ratio 1 and doubled
// never does.
bool HasDetailFinerThanTwoPixels(const QImage& Image) {
  for (int Y = 0; Y + 1 < Image.height(); Y += 2)
    for (int X = 0; X + 1 < Image.width(); X += 2) {
      const QRgb Corner = Image.pixel(X, Y);
      if (Image.pixel(X + 1, Y) != Corner || Image.pixel(X, Y + 1) != Corner ||
          Image.pixel(X + 1, Y + 1) != Corner)
        return true;
    }
  return false;
}

}  // namespace

// Two hosts in one program on screens of ratio 1 and 2: whichever painted last, each draws at
// its own screen's ratio.
TEST(PixelRatioTest, TwoHostsOnScreensOfRatio1And2EachDrawAtTheirOwn) {
  EnsureQtRuntime();
  const QList<QScreen*> Screens = QGuiApplication::screens();
  if (Screens.size() < 2 || Screens[0]->devicePixelRatio() != 1 ||
      Screens[1]->devicePixelRatio() != 2)
    GTEST_SKIP() << "needs screens of ratio 1 and 2 (the ctest entry configures them)";
  TWindowOnScreen AtRatio1(Screens[0]);
  TWindowOnScreen AtRatio2(Screens[1]);
  ASSERT_TRUE(PumpUntil([&] {
    return WindowShowing(AtRatio1.Host->GetStatusBar()->GetHandle()) &&
           WindowShowing(AtRatio2.Host->GetStatusBar()->GetHandle());
  }));
  // The window at ratio 1 paints last, then the one at ratio 2 alone.
  AtRatio2.Invalidate();
  QApplication::processEvents();
  AtRatio1.Invalidate();
  QApplication::processEvents();
  AtRatio2.Invalidate();
  QApplication::processEvents();

  const QImage Sharp = AtRatio2.PanelPixels();
  const QImage Plain = AtRatio1.PanelPixels();
  EXPECT_EQ(Sharp.width(), Plain.width() * 2) << "the same panel, in twice the pixels";
  EXPECT_TRUE(HasDetailFinerThanTwoPixels(Sharp)) << "drawn at ratio 2, not doubled";
  EXPECT_EQ(Plain.devicePixelRatio(), 1);
}

}  // namespace tests
