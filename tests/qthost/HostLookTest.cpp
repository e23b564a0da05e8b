// The host draws the bar as the application's style draws a status bar: each case compares the
// bar's pixels with what the style itself draws for the same elements at the same places and
// size. ctest runs the comparison once more at device pixel ratio 2.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "component/StatusBar.h"
#include "platform/graphics/qt/ClassicStyle.h"
#include "platform/graphics/qt/QtRuntime.h"
#include "platform/windows/qt/WindowWidget.h"
#include "qthost/StatusBarHost.h"
#include "tests/component/BarTesting.h"

namespace tests {

using namespace zorv;

namespace {

QPalette DarkPalette() {
  QPalette Dark;
  Dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  Dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
  Dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
  Dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
  Dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
  Dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  Dark.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
  Dark.setColor(QPalette::Light, QColor(0x5A, 0x5A, 0x5A));
  Dark.setColor(QPalette::Midlight, QColor(0x48, 0x48, 0x48));
  Dark.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
  Dark.setColor(QPalette::Dark, QColor(0x1A, 0x1A, 0x1A));
  Dark.setColor(QPalette::Shadow, QColor(0x0A, 0x0A, 0x0A));
  Dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
  Dark.setColor(QPalette::HighlightedText, Qt::white);
  Dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  Dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  return Dark;
}

// Puts the application's style and palette back as the framework's tests expect them.
class TStyleScope {
 public:
  TStyleScope(const char* Style, bool Dark) {
    QApplication::setStyle(QStyleFactory::create(QLatin1String(Style)));
    QApplication::setPalette(Dark ? DarkPalette() : QApplication::style()->standardPalette());
  }
  ~TStyleScope() {
    QApplication::setStyle(new TClassicStyle);
    QApplication::setPalette(FSaved);
  }

 private:
  const QPalette FSaved = QApplication::palette();
};

// A main window 400 pixels wide whose host shows an empty text panel, a progress panel at 40 %,
// the Caps Lock key (off, so disabled), and an empty panel up to the grip.
class HostLookTest : public testing::Test {
 protected:
  void SetUp() override { EnsureQtRuntime(); }

  void ShowBar() {
    Window = std::make_unique<QMainWindow>();
    Window->setCentralWidget(new QWidget);
    Host = new TStatusBarHost;
    Window->setStatusBar(Host);
    Window->resize(400, 200);
    Bar = Host->GetStatusBar();
    const TPanelStyle Styles[] = {psText, psProgress, psCaps, psText};
    for (const TPanelStyle Style : Styles) {
      TPanelItem* Panel = Bar->GetPanels()->Add();
      Panel->SetStyle(Style);
      Panel->SetWidth(90);
    }
    Bar->GetPanels()->GetItem(1)->SetMax(100);
    Bar->GetPanels()->GetItem(1)->SetPosition(40);
    Window->show();
    ASSERT_TRUE(PumpUntil([&] { return WindowShowing(Bar->GetHandle()); }));
    for (int Round = 0; Round < 5; ++Round)
      Application->ProcessMessages();
  }

  QWidget& BarWidget() const { return *WindowWidgetOf(Bar->GetHandle()); }
  QRect PanelRect(int Index) const {
    const TRect R = Bar->GetPanels()->GetItem(Index)->GetRect();
    return {R.Left, R.Top, R.Width(), R.Height()};
  }

  // The bar's picture as the style draws its elements: the window's background, a status bar
  // item's frame around each panel, a progress bar inside the progress panel's frame and the
  // size grip in the trailing corner.
  QImage StyleDrawn() const {
    const QWidget& Widget = BarWidget();
    const qreal Ratio = Widget.devicePixelRatioF();
    QImage Result(Widget.size() * Ratio, QImage::Format_RGB32);
    Result.setDevicePixelRatio(Ratio);
    Result.fill(Widget.palette().color(QPalette::Window));
    QPainter Painter(&Result);
    QStyle* Style = Widget.style();
    const auto Option = [&](auto Kind, const QRect& R) {
      Kind.initFrom(&Widget);
      Kind.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
      Kind.rect = R;
      return Kind;
    };
    for (int Index = 0; Index < Bar->GetPanels()->GetCount(); ++Index) {
      const QStyleOption Frame = Option(QStyleOption(), PanelRect(Index));
      Style->drawPrimitive(QStyle::PE_FrameStatusBarItem, &Frame, &Painter, &Widget);
    }
    QStyleOptionProgressBar Progress =
        Option(QStyleOptionProgressBar(), PanelRect(1).adjusted(1, 1, -1, -1));
    Progress.state |= QStyle::State_Horizontal;
    Progress.maximum = 100;
    Progress.progress = 40;
    Style->drawControl(QStyle::CE_ProgressBar, &Progress, &Painter, &Widget);
    const TRect Grip = Bar->GetSizeGripRect();
    QStyleOption Probe;
    Probe.initFrom(&Widget);
    const QSize Wanted = Style->sizeFromContents(QStyle::CT_SizeGrip, &Probe, {13, 13}, &Widget);
    const int Side = std::min({Grip.Width(), Grip.Height(), Wanted.width(), Wanted.height()});
    QStyleOptionSizeGrip SizeGrip =
        Option(QStyleOptionSizeGrip(), {Grip.Right - Side, Grip.Bottom - Side, Side, Side});
    SizeGrip.corner = Qt::BottomRightCorner;
    Style->drawControl(QStyle::CE_SizeGrip, &SizeGrip, &Painter, &Widget);
    return Result;
  }

  // The bar as it shows, in device pixels.
  QImage Shown() const {
    return BarWidget().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  std::unique_ptr<QMainWindow> Window;
  TStatusBarHost* Host = nullptr;
  TStatusbarZorv* Bar = nullptr;
};

struct TLookCase {
  const char* Style;
  bool Dark;
};

TEST_F(HostLookTest, DrawsWhatTheApplicationsStyleDrawsForAStatusBar) {
  const TLookCase Cases[] = {
      {"Fusion", false}, {"Fusion", true}, {"Windows", false}, {"Windows", true}};
  for (const TLookCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Style << (Case.Dark ? " dark" : " light"));
    const TStyleScope Scope(Case.Style, Case.Dark);
    ShowBar();
    const QImage Actual = Shown();
    const QImage Expected = StyleDrawn();
    ASSERT_EQ(Actual.size(), Expected.size());
    const qreal Ratio = BarWidget().devicePixelRatioF();
    // The Caps panel's text is compared on its own below.
    const QRect Caps = PanelRect(2).adjusted(1, 1, -1, -1);
    const QRect CapsInDevice(Caps.topLeft() * Ratio, Caps.size() * Ratio);
    int Differing = 0;
    QPoint First;
    for (int Y = 0; Y < Actual.height(); ++Y)
      for (int X = 0; X < Actual.width(); ++X)
        if (!CapsInDevice.contains(X, Y) && Actual.pixel(X, Y) != Expected.pixel(X, Y) &&
            Differing++ == 0)
          First = {X, Y};
    EXPECT_EQ(Differing, 0) << "first at " << First.x() << "," << First.y() << " in "
                            << Actual.width() << "x" << Actual.height();

    // A lock key that is off shows in the palette's disabled text colour, not embossed: its
    // ink is nearer that colour than the background's, and none is nearer the enabled text's.
    const QPalette& Palette = BarWidget().palette();
    const int Disabled = qGray(Palette.color(QPalette::Disabled, QPalette::WindowText).rgb());
    const int Enabled = qGray(Palette.color(QPalette::WindowText).rgb());
    const int Background = qGray(Palette.color(QPalette::Window).rgb());
    int DisabledInk = 0, EnabledInk = 0;
    for (int Y = CapsInDevice.top(); Y <= CapsInDevice.bottom(); ++Y)
      for (int X = CapsInDevice.left(); X <= CapsInDevice.right(); ++X) {
        const int Gray = qGray(Actual.pixel(X, Y));
        EnabledInk += std::abs(Gray - Enabled) < std::abs(Gray - Disabled);
        DisabledInk += std::abs(Gray - Disabled) < std::abs(Gray - Background) &&
                       std::abs(Gray - Disabled) <= std::abs(Gray - Enabled);
      }
    EXPECT_GT(DisabledInk, 10);
    EXPECT_EQ(EnabledInk, 0);
    Window.reset();
  }
}

TEST_F(HostLookTest, ClassicLookBringsBackTheFrameworksBevelsAndFace) {
  ShowBar();
  ASSERT_FALSE(Host->classicLook());
  ASSERT_TRUE(Host->setProperty("classicLook", true));
  for (int Round = 0; Round < 5; ++Round)
    Application->ProcessMessages();
  EXPECT_TRUE(Host->classicLook());
  const TRect First = Bar->GetPanels()->GetItem(0)->GetRect();
  EXPECT_EQ(WindowScreenPixel(Bar->GetHandle(), {First.Left, First.Top}), Rgb(clBtnShadow))
      << "a lowered bevel";
  EXPECT_EQ(WindowScreenPixel(Bar->GetHandle(), {First.Right - 1, First.Bottom - 1}),
            Rgb(clBtnHighlight));
  EXPECT_EQ(WindowScreenPixel(Bar->GetHandle(), {First.Left + 5, First.Top + 5}), Rgb(clBtnFace));
}

}  // namespace

}  // namespace tests
